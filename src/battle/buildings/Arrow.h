#pragma once

#include "battle/units/Quarry.h"

namespace dralm {

struct AudioClip;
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

    void OnArrowTriggerEnter(Collider& other);
    void Vanish();

    float m_flySpeed = 0;
    std::shared_ptr<AudioClip> m_hitSound;
    float m_damage = 0;
    bool m_isFlying = false;
    Ref<UnitMono> m_owner;
    Quarry m_target;
    Ref<TriggerCallBack> m_trigger;
};

}  // namespace dralm
