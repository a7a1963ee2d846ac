#pragma once

#include "battle/units/EAlignment.h"
#include "engine/scene/Component.h"

namespace dralm {

/// A guardian monster counts as a soldier.
DRALM_ENUM(EUnitType, Character = 1, Soldier = 2, Building = 3);

/// What attackers, projectiles and skills see of a unit.
class IUnit : public Component {
public:
    virtual EAlignment Alignment() const = 0;
    virtual EUnitType UnitType() const = 0;
    /// What projectiles and effects aim at.
    virtual Ref<Transform> AttackPoint() const = 0;
    virtual Vec3 Forward() const = 0;
    virtual Vec3 Position() const = 0;
    /// Distances to a unit are measured to its surface by subtracting this.
    virtual float Radius() const = 0;
    virtual bool IsAlive() const = 0;
    virtual void TakeDamage(float damage) = 0;
};

}  // namespace dralm
