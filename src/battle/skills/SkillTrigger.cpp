/*
 * Turns the colliders that a capsule overlaps into the units they belong to. One unit can carry
 * several colliders, so each is traced up to its UnitMono and added only if that is new; colliders
 * without one are dropped. Whether a unit may be hurt is left to the caller.
 */
#include "battle/skills/SkillTrigger.h"

#include <algorithm>

#include "battle/units/UnitMono.h"
#include "engine/physics/Physics.h"

namespace dralm {

DRALM_COMPONENT(CapsuleSkillTrigger);

void CapsuleSkillTrigger::Describe(Fields& fields) {
    fields("m_height", m_height);
    fields("m_radius", m_radius);
}

std::vector<Ref<UnitMono>> CapsuleSkillTrigger::GetTargetsInRange() const {
    const Vec3 from = GetTransform().Position();
    const Vec3 to = from + GetTransform().Up() * m_height;
    std::vector<Ref<UnitMono>> units;
    for (const Ref<Collider>& collider : Physics::OverlapCapsule(from, to, m_radius)) {
        const Ref<UnitMono> unit = collider->GetComponentInParents<UnitMono>();
        if (unit && std::find(units.begin(), units.end(), unit) == units.end()) {
            units.push_back(unit);
        }
    }
    return units;
}

}  // namespace dralm
