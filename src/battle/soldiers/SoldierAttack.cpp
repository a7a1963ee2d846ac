/*
 * Carries out one blow at a time, from order to damage. Execute starts the cooldown and remembers
 * the target, then either triggers the animation, whose event ends in OnAttackAnimDone, or calls
 * CreateEffect at once. Both paths meet in the virtual CreateEffect, which derived attacks
 * replace, and both leave m_target empty.
 */
#include "battle/soldiers/SoldierAttack.h"

#include "battle/hub/DralmAudio.h"
#include "battle/hub/DralmCommon.h"
#include "battle/soldiers/Soldier.h"
#include "engine/animation/Animator.h"

namespace dralm {

DRALM_COMPONENT(SoldierAttack);

void AttackData::Describe(Fields& fields) {
    fields("m_damage", m_damage);
    fields("m_attackRange", m_attackRange);
    fields("m_attackCD", m_attackCD);
    fields("m_attackSpeed", m_attackSpeed);
}

void SoldierAttack::Describe(Fields& fields) {
    m_action.Describe(fields);
    fields("m_attackLayer", m_attackLayer);
    fields("m_attackData", m_attackData);
}

void SoldierAttack::OnCreate() {
    m_action.Connect(*this, Action(this, &SoldierAttack::OnAttackAnimDone));
    if (m_attackData) {
        SetAttackSpeed(m_attackData->m_attackSpeed);
    }
}

void SoldierAttack::SetAttackSpeed(float speed) {
    if (m_action.m_animator) {
        m_action.m_animator->SetFloat("AttackSpeed", speed);
    }
}

int SoldierAttack::GetAttackState() const {
    return m_attackData ? m_action.State() : TimedAction::Unavailable;
}

void SoldierAttack::ResetState() {
    m_action.Reset();
    m_target = {};
}

// Needs attack data, as value() throws without it. GetAttackState reports Unavailable in that
// case, so ask it first.
void SoldierAttack::Execute(Ref<UnitMono> target) {
    m_action.StartCooldown(m_attackData.value().m_attackCD);
    m_target = Quarry(target);
    if (m_action.m_animator && m_action.m_callBack) {
        m_action.Trigger();
    } else {
        CreateEffect();
    }
}

void SoldierAttack::OnAttackAnimDone() {
    m_action.StopWaiting();
    // Either side may have died during the swing; then the blow and its sound are both dropped.
    if (IsLiving(m_owner) && m_target.IsAlive()) {
        CreateEffect();
        PlayAttackAudio();
    }
    m_target = {};
}

void SoldierAttack::PlayAttackAudio() const {
    // An owner that is not a Soldier sounds like an archer.
    const Ref<Soldier> soldier = m_owner.As<Soldier>();
    DralmAudio::Instance()->PlaySoldierAttackAudio(
        soldier ? soldier->m_soldierType : ESoldierType::Archer, m_owner->Position());
}

bool SoldierAttack::CheckTargetInAttackRange(Ref<UnitMono> target) const {
    return m_attackData && DralmCommon::IsTargetInAttackRange(target, m_owner->Position(),
                                                              m_attackData->m_attackRange);
}

void SoldierAttack::CreateEffect() {
    // Range is measured again at the moment of impact, so a target that walked off during the
    // swing takes no damage.
    if (CheckTargetInAttackRange(m_target.Unit())) {
        MakeDamage(*m_target.Unit());
    }
    m_target = {};
}

void SoldierAttack::MakeDamage(UnitMono& target) {
    target.TakeDamage(m_attackData.value().m_damage);
    target.ShowHitFrom(GetTransform().Position());
}

}  // namespace dralm
