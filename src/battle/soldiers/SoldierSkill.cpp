/*
 * Casts the one skill chosen by SetSkillData. Execute remembers the target, starts the cooldown
 * and triggers the animation, whose event leads through OnSkillAnimDone to CreateSkillEffect;
 * without an animator the effect follows at once. The target stays remembered after the cast until
 * the next Execute or ResetState.
 */
#include "battle/soldiers/SoldierSkill.h"

#include "battle/hub/DralmGameControl.h"
#include "battle/soldiers/MagicianStaffEffect.h"
#include "engine/animation/Animator.h"
#include "frame/log/Debugger.h"
#include "tables/records/UnitTables.h"

namespace dralm {

DRALM_COMPONENT(SoldierSkill);

void SoldierSkill::Describe(Fields& fields) {
    m_action.Describe(fields);
    fields("m_staffEffect", m_staffEffect);
    fields("m_skillCD", m_skillCD);
}

void SoldierSkill::OnCreate() {
    m_action.Connect(*this, Action(this, &SoldierSkill::OnSkillAnimDone));
    if (!m_staffEffect) {
        m_staffEffect = GetComponentInChildren<MagicianStaffEffect>(true);
    }
}

void SoldierSkill::SetSkillData(int skillID) {
    // The row is only pointed at, so the table must outlive this use. For an unknown id the
    // pointer turns null, which disables casting, while m_skillCD keeps its former value.
    m_skillData = DICT_SKILLS::Para().Find(skillID);
    if (m_skillData) {
        m_skillCD = m_skillData->CD_TIME;
    }
    if (m_staffEffect) {
        m_staffEffect->SetShowEffect(skillID);
    }
}

int SoldierSkill::GetSkillState() const {
    return m_skillData ? m_action.State() : TimedAction::Unavailable;
}

void SoldierSkill::Execute(Ref<UnitMono> target) {
    if (!m_skillData) {
        return;
    }
    m_target = Quarry(target);
    m_action.StartCooldown(m_skillCD);
    if (m_action.m_animator) {
        m_action.Trigger();
    } else {
        CreateSkillEffect();
    }
    Debugger::Log("[pruv] 单位：{0} 向目标单位：{1} 释放技能：{2}", m_owner->Object().Name(),
                  target->Object().Name(), m_skillData->ID);
}

void SoldierSkill::OnSkillAnimDone() {
    m_action.StopWaiting();
    CreateSkillEffect();
}

void SoldierSkill::CreateSkillEffect() {
    // A mage that is only on show plays the animation without a target. A spell still lands where
    // its target fell, but does not follow a revived one back to its camp.
    if (m_skillData && m_target.Unit() && !m_target.IsRevived()) {
        DralmGameControl::Instance()->CreateSkillEffect(m_skillData->ID, m_owner, m_target.Unit());
    }
}

void SoldierSkill::ResetState() {
    m_action.Reset();
    // A revived caster must not keep the target of its former life.
    m_target = {};
}

}  // namespace dralm
