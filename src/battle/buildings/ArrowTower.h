#pragma once

#include "battle/buildings/BuildingBase.h"

namespace dralm {

class SoldierAttack;

/// Makes a building shoot at the nearest enemy in reach, with a soldier's attack.
class ArrowTower : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Forgets a target that has died or left.
    bool HasTarget();
    void SearchEnemy();

    Ref<BuildingBase> m_building;
    Ref<SoldierAttack> m_attack;
    Ref<Transform> m_soldierModel;
    Ref<UnitMono> m_attackTarget;
};

}  // namespace dralm
