/*
 * Runs one cast from start to recycling, after which the same object can be cast again. OnGet
 * wakes it, Execute places it and starts particles and sound, and OnFrame advances a clock that
 * opens the damage window and finally raises m_onFinished. The clock is set back only in
 * OnRecycle, so an effect must pass through there before its next cast. m_damagedUnits lasts for
 * one cast and keeps a unit that stays in the area from being hurt again in each frame.
 */
#include "battle/skills/SkillMono.h"

#include <algorithm>

#include "battle/hub/DralmAudio.h"
#include "battle/skills/SkillTrigger.h"
#include "battle/units/UnitMono.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "frame/log/Debugger.h"

namespace dralm {

DRALM_COMPONENT(SkillMono);

void SkillMono::Describe(Fields& fields) {
    fields("m_skillID", m_skillID);
    fields("m_duration", m_duration);
    fields("m_skillDamage", m_skillDamage);
    fields("m_skillTrigger", m_skillTrigger);
    fields("m_startDamageTime", m_startDamageTime);
    fields("m_stopDamageTime", m_stopDamageTime);
    fields("m_fromOwner", m_fromOwner);
}

void SkillMono::OnCreate() {
    m_skillFx = GetComponentsInChildren<ParticleSystem>();
}

void SkillMono::OnGet() {
    m_isExecuted = false;
    m_damagedUnits.clear();
    Object().SetActive(true);
}

void SkillMono::Execute(Ref<IUnit> owner, Ref<IUnit> target) {
    m_owner = owner;
    m_target = target;
    if (m_fromOwner) {
        GetTransform().SetPosition(owner->Position());
        GetTransform().LookAt(target->Position());
    } else {
        GetTransform().SetPosition(target->Position());
    }
    for (const Ref<ParticleSystem>& effect : m_skillFx) {
        effect->Play(false);
    }
    PlayAudio();
    m_active = true;
}

void SkillMono::PlayAudio() {
    const auto clip = DralmAudio::Instance()->GetSoldierSkillAudio(m_skillID);
    if (!clip) {
        return;
    }
    // Set up on the first cast that has a clip and kept after that. The source loops, so the sound
    // lasts until OnRecycle turns the object off.
    if (!m_audioSource) {
        m_audioSource = Object().GetOrAddComponent<AudioSource>();
        m_audioSource->SetLoop(true);
        m_audioSource->SetSpatialBlend(1);
    }
    m_audioSource->SetClip(clip);
    m_audioSource->Play();
    Debugger::Log("[pruv] 播放{0}技能音效", m_skillID);
}

void SkillMono::OnFrame() {
    if (!m_active) {
        return;
    }
    m_activedTime += Time::Delta();
    // Tested before the damage window, so the frame that reaches the duration ends the cast
    // without looking for targets.
    if (m_duration <= m_activedTime) {
        m_active = false;
        m_onFinished.Raise(this);
        return;
    }
    // Both ends count. With a window from 1 to 1.5 and frames of 0.4, only the frame at 1.2 looks
    // for targets.
    m_isExecuted = m_activedTime >= m_startDamageTime && m_activedTime <= m_stopDamageTime;
    if (m_isExecuted) {
        CheckDamageTarget();
    }
}

void SkillMono::CheckDamageTarget() {
    // Without a trigger the skill is look and sound only.
    if (m_skillTrigger) {
        for (const Ref<UnitMono>& unit : m_skillTrigger->GetTargetsInRange()) {
            CheckTargetDamage(unit);
        }
    }
}

void SkillMono::CheckTargetDamage(Ref<UnitMono> unit) {
    if (!IsLiving(unit) || unit->Alignment() == m_owner->Alignment() ||
        unit->UnitType() == EUnitType::Building ||
        std::find(m_damagedUnits.begin(), m_damagedUnits.end(), unit) != m_damagedUnits.end()) {
        return;
    }
    Debugger::Log("[pruv] 从单位：{0} 发出的技能对目标单位：{1}造成伤害！",
                  m_owner->Object().Name(), m_target->Object().Name());
    unit->TakeDamage(static_cast<float>(m_skillDamage));
    m_damagedUnits.push_back(unit);
    // A unit killed by this damage shows no hit reaction.
    if (unit->IsAlive()) {
        unit->ShowHitFrom(GetTransform().Position());
    }
}

void SkillMono::OnRecycle() {
    m_active = false;
    m_isExecuted = false;
    m_activedTime = 0;
    m_damagedUnits.clear();
    Object().SetActive(false);  // which also stops its sound
}

}  // namespace dralm
