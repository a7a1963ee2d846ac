/*
 * On a collision, finds the unit above the touched collider and drives its navigation agent away
 * from this object.
 */
#include "battle/contacts/PushSoldier.h"

#include "battle/units/UnitMono.h"
#include "engine/navigation/NavAgent.h"

namespace dralm {

DRALM_COMPONENT(PushSoldier);

void PushSoldier::OnCollisionEnter(const Collision& collision) {
    const SceneObject& other = collision.collider->Object();
    if (other.Tag() == "Soldier" || other.Tag() == "Character") {
        PushOtherUnit(other.GetComponentInParents<UnitMono>());
    }
}

void PushSoldier::PushOtherUnit(Ref<UnitMono> unit) const {
    if (!unit || unit->Alignment() != EAlignment::Red) {
        return;
    }
    if (const Ref<NavAgent> agent = unit->GetComponent<NavAgent>()) {
        // The offset is not normalised: 0.5 units apart with a force of 10 gives a velocity of 5.
        agent->SetVelocity((unit->Position() - GetTransform().Position()) * m_force);
    }
}

}  // namespace dralm
