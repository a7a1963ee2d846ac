/*
 * Runs a hero's strike from finding an enemy to landing the blow. OnUpdated looks for a target
 * when the cool-down is over and the hero is free, then starts the animation. Damage waits for the
 * animation's impact event, which also frees the hero and starts the cool-down. Cancel drops the
 * strike but leaves the hero's state to the caller.
 */
#include "battle/heroes/AttackBehaviour.h"

#include <algorithm>

#include "battle/hub/DralmAudio.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace dralm {

DRALM_COMPONENT(AttackBehaviour);

void AttackBehaviour::Describe(Fields& fields) {
    fields("m_attackDamage", m_attackDamage);
    fields("m_attackInterval", m_attackInterval);
    fields("m_attackCheckBox", m_attackCheckBox);
    fields("m_attackCheckBoxSize", m_attackCheckBoxSize);
    fields("m_attackSpeed", m_attackSpeed);
    fields("m_attackLayer", m_attackLayer);
}

void AttackBehaviour::OnFirstRun() {
    ListenForImpact({this, &AttackBehaviour::OnAttackAnimDone});
    SetAttackSpeed(m_attackSpeed);
}

void AttackBehaviour::SetAttackSpeed(float speed) {
    m_attackSpeed = speed;
    SetAnimFloat("AttackSpeed", speed);
}

void AttackBehaviour::OnUpdated() {
    // The cool-down check must come first: it also advances the timer, which would otherwise stand
    // still while the hero is busy.
    if (!IsAttackCD() && m_character->IsFree()) {
        FindAttackTarget();
    }
}

void AttackBehaviour::Cancel() {
    m_isAttack = false;
    m_attackTarget = nullptr;
}

bool AttackBehaviour::IsAttackCD() {
    if (m_isAttackCD) {
        m_attackTimer += Time::Delta();
        // With an interval of 1 s and frames of 0.4 s the timer reads 0.4, 0.8 and 1.2, so the
        // third check ends the cool-down.
        m_isAttackCD = m_attackTimer < m_attackInterval;
    }
    return m_isAttackCD;
}

void AttackBehaviour::FindAttackTarget() {
    for (const Ref<Collider>& collider : GetAttackBoxColliders()) {
        const Ref<UnitMono> unit = collider->GetComponentInParents<UnitMono>();
        if (IsLiving(unit) && unit->Alignment() == EnemyOf(m_character->Alignment())) {
            // Leaving the Normal state makes IsFree false, which keeps later frames from starting
            // a second strike before the impact.
            m_character->ChangeState(ECharacterState::Attack);
            SetAttackTarget(unit);
            PlayAttackAnim();
            return;
        }
    }
}

void AttackBehaviour::PlayAttackAnim() {
    m_isAttack = true;
    PlayTriggerAnim("Attack");
    DralmAudio::Instance()->PlayCharacterAttackClip(m_character->Position());
}

void AttackBehaviour::OnAttackAnimDone() {
    // The same event also marks other actions, and it may arrive after Cancel; both cases are
    // ignored here.
    if (!m_isAttack) {
        return;
    }
    // The hero is back to normal before the blow lands, because the blow may end the battle.
    const Ref<UnitMono> target = m_attackTarget;
    Cancel();
    m_isAttackCD = true;
    m_attackTimer = 0;
    m_character->ChangeState(ECharacterState::Normal);
    // The target is checked again because it may have left the box since the strike began. A miss
    // costs the full cool-down all the same.
    if (target && IsTargetInAttackRange(target)) {
        target->TakeDamage(static_cast<float>(m_attackDamage));
        target->ShowHitFrom(m_character->Position());
    }
}

bool AttackBehaviour::IsTargetInAttackRange(Ref<UnitMono> target) const {
    return std::ranges::any_of(GetAttackBoxColliders(), [&](const Ref<Collider>& collider) {
        return collider->GetComponentInParents<UnitMono>() == target;
    });
}

std::vector<Ref<Collider>> AttackBehaviour::GetAttackBoxColliders() const {
    // OverlapBox takes half extents, so a box of size 2 by 2 by 4 is passed as 1 by 1 by 2.
    return Physics::OverlapBox(m_attackCheckBox->Position(), m_attackCheckBoxSize * 0.5f,
                               m_attackCheckBox->Rotation(), m_attackLayer);
}

}  // namespace dralm
