#pragma once

#include "battle/units/UnitMono.h"

namespace dralm {

class Collider;
class TriggerCallBack;

/// The projectile of towers and archers. It homes in on its target and flies through all else.
class Arrow : public Component {
public:
    void Describe(Fields& fields) override;

    void SetData(Ref<UnitMono> owner, Ref<UnitMono> target, float damage);
    void StartFly() { m_isFlying = true; }

private:
    void OnCreate() override;
    void OnFrame() override;

    /// False as well when the target has died and been revived since the shot.
    bool IsTargetAlive() const;
    void OnArrowTriggerEnter(Collider& other);
    void Vanish();

    float m_flySpeed = 0;
    float m_damage = 0;
    bool m_isFlying = false;
    Ref<UnitMono> m_owner;
    Ref<UnitMono> m_target;
    int m_targetDeathCount = 0;
    Ref<TriggerCallBack> m_trigger;
};

}  // namespace dralm
