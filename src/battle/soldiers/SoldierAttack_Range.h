#pragma once

#include "battle/soldiers/SoldierAttack.h"
#include "battle/units/UnitMono.h"

namespace dralm {

/// A sweep that hits every enemy inside a cone, whoever it was aimed at.
class SoldierAttack_Range final : public SoldierAttack {
public:
    void Describe(Fields& fields) override;
    bool CheckTargetInAttackRange(Ref<UnitMono> target) const override;
    void CreateEffect() override;

    /// Hits the target if it is alive and inside the cone.
    void CheckAttackTarget(Ref<UnitMono> target);

private:
    void OnFirstRun() override;

    void AttackCharacter(EAlignment enemy);
    void AttackMonster(EAlignment enemy);
    void AttackSoldiers(EAlignment enemy);
    void AttackBuildings(EAlignment enemy);

    Ref<Transform> m_center;  // the apex; the owner when not set
    float m_angle = 15;       // the full opening
    bool m_attackBuilding = false;
};

}  // namespace dralm
