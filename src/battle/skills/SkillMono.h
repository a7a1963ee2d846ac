#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace dralm {

class AudioSource;
class IUnit;
class ParticleSystem;
class SkillTrigger;
class UnitMono;

/// One cast of a skill: its look, its sound, and an area that hurts each enemy once during a window
/// of time.
class SkillMono final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnGet();
    void Execute(Ref<IUnit> owner, Ref<IUnit> target);
    void OnRecycle();

    int m_skillID = 0;
    std::vector<Ref<ParticleSystem>> m_skillFx;
    Event<Ref<SkillMono>> m_onFinished;

private:
    void OnCreate() override;
    void OnFrame() override;

    void PlayAudio();
    void CheckDamageTarget();
    void CheckTargetDamage(Ref<UnitMono> unit);

    float m_duration = 2;
    int m_skillDamage = 20;
    Ref<SkillTrigger> m_skillTrigger;
    float m_startDamageTime = 1;
    float m_stopDamageTime = 1;
    bool m_fromOwner =
        false;  // starts at the caster and aims at the target, or lands on the target
    bool m_active = false;
    float m_activedTime = 0;
    bool m_isExecuted = false;  // inside the damage window
    std::vector<Ref<IUnit>> m_damagedUnits;
    Ref<IUnit> m_owner;
    Ref<IUnit> m_target;
    Ref<AudioSource> m_audioSource;
};

}  // namespace dralm
