#pragma once

#include "battle/heroes/BasicBehaviour.h"
#include "engine/scene/Layers.h"

namespace dralm {

/// Strikes the first enemy that comes into the hero's reach.
class AttackBehaviour : public BasicBehaviour {
public:
    void Describe(Fields& fields) override;

    void OnUpdated() override;
    void Cancel() override;
    void SetAttackSpeed(float speed);
    void SetAttackTarget(Ref<UnitMono> target) { m_attackTarget = target; }

    int m_attackDamage = 0;

private:
    void OnFirstRun() override;

    /// Advances the cool-down by a frame, and tells whether it still runs.
    bool IsAttackCD();
    void FindAttackTarget();
    void PlayAttackAnim();
    void OnAttackAnimDone();
    bool IsTargetInAttackRange(Ref<UnitMono> target) const;
    std::vector<Ref<Collider>> GetAttackBoxColliders() const;

    float m_attackInterval = 0;
    Ref<Transform> m_attackCheckBox;
    Vec3 m_attackCheckBoxSize;
    float m_attackSpeed = 1;
    float m_attackTimer = 0;
    bool m_isAttackCD = false;
    Ref<UnitMono> m_attackTarget;
    bool m_isAttack = false;
    LayerMask m_attackLayer;
};

}  // namespace dralm
