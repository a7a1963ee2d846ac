#pragma once

#include "battle/soldiers/SoldierAttack.h"

namespace dralm {

class Arrow;

/// The attack of archers and towers: launches an arrow that finds its target by itself.
class SoldierAttack_Projectile final : public SoldierAttack {
public:
    void Describe(Fields& fields) override;
    void CreateEffect() override;

private:
    Ref<Transform> m_spawnPoint;
    Ref<Arrow> m_projectilePrefab;
};

}  // namespace dralm
