/*
 * Replaces the direct blow with an arrow that is given the owner, the target and the damage and
 * then sent off; unlike the base class, it does not check the range again at this point.
 */
#include "battle/soldiers/SoldierAttack_Projectile.h"

#include "battle/buildings/Arrow.h"

namespace dralm {

DRALM_COMPONENT(SoldierAttack_Projectile);

void SoldierAttack_Projectile::Describe(Fields& fields) {
    SoldierAttack::Describe(fields);
    fields("m_spawnPoint", m_spawnPoint);
    fields("m_projectilePrefab", m_projectilePrefab);
}

void SoldierAttack_Projectile::CreateEffect() {
    if (m_projectilePrefab) {
        Ref<Arrow> arrow;
        if (m_spawnPoint) {
            arrow =
                Instantiate(m_projectilePrefab, m_spawnPoint->Position(), m_spawnPoint->Rotation());
            arrow->GetTransform().SetLocalScale(Vec3(1));
        } else {
            arrow = Instantiate(m_projectilePrefab);
        }
        // Reads m_target, so it has to come before the reset below.
        arrow->SetData(m_owner, m_target.Unit(), m_attackData.value().m_damage);
        arrow->StartFly();
    }
    m_target = {};
}

}  // namespace dralm
