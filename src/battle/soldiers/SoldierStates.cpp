/*
 * Drives a soldier through idling, searching, walking, attacking and death. States record
 * themselves in the shared SoldierStateData and call back into the Soldier, while conditions test
 * the shared target and decide the next state. Search leads to move, move to attack, and both move
 * and attack can fall back. Idle and death have no conditions, so only ChangeState leads out of
 * them.
 */
#include "battle/soldiers/SoldierStates.h"

#include <array>

#include "battle/hub/DralmCommon.h"
#include "battle/soldiers/Soldier.h"

namespace dralm {

bool SoldierStateData::HasTarget() {
    // Forgets a dead target for good, so the same soldier is not still pursued once it is revived.
    if (!IsLiving(m_attackTarget)) {
        m_attackTarget = {};
    }
    return static_cast<bool>(m_attackTarget);
}

Vec3 SoldierStateData::GetTargetPosition() const {
    return IsLiving(m_attackTarget) ? m_attackTarget->Position() : m_soldier.Position();
}

void SoldierStateData::SearchTarget() {
    // Searching from a step ahead prefers what is in front to what is behind.
    m_attackTarget = DralmCommon::SearchTarget(EnemyOf(m_soldier.Alignment()),
                                               m_soldier.Position() + m_soldier.Forward(),
                                               m_soldier.m_searchEnemyRadius, true);
}

void SoldierIdleState::EnterStateInherit() {
    m_stateData.m_soldierState = ESoldierState::Idle;
    m_soldier.PlayIdleAnim();
}

void SoldierSearchState::EnterStateInherit() {
    m_stateData.m_soldierState = ESoldierState::Search;
    m_soldier.StopNavigation();
}

void SoldierSearchState::UpdateInherit() {
    m_stateData.SearchTarget();
}

void SoldierMoveState::EnterStateInherit() {
    m_stateData.m_soldierState = ESoldierState::Move;
    m_soldier.StartNavigation();
    m_soldier.PlayMoveAnim(true);
}

void SoldierMoveState::UpdateInherit() {
    // Searches on every update, so a walking soldier may switch enemies; the attack state does not
    // search and keeps its target.
    m_stateData.SearchTarget();
    if (m_stateData.HasTarget()) {
        m_soldier.SetNavDestination(m_stateData.GetTargetPosition());
    }
    m_soldier.PlayMoveAnim(m_soldier.IsMoving());
}

void SoldierMoveState::ExitStateInherit() {
    m_soldier.StopNavigation();
    m_soldier.PlayMoveAnim(false);
}

void SoldierAttackState::EnterStateInherit() {
    m_stateData.m_soldierState = ESoldierState::Attack;
}

void SoldierAttackState::UpdateInherit() {
    if (m_soldier.IsTargetInAttackRange()) {
        m_soldier.OnAttackState();
    }
}

void SoldierDeathState::EnterStateInherit() {
    m_stateData.m_soldierState = ESoldierState::Death;
    m_stateData.m_attackTarget = {};
    m_soldier.PlayDeath();
}

bool SoldierCanMove::ConditionComplete() {
    return m_stateData.HasTarget();
}

bool SoldierCanAttack::ConditionComplete() {
    return m_stateData.m_soldier.IsTargetInAttackRange();
}

bool SoldierFollowTarget::ConditionComplete() {
    // Holds off while a blow is under way, so a target stepping out of range does not break off
    // the swing.
    return !m_stateData.m_soldier.IsAttacking() && !m_stateData.m_soldier.IsTargetInAttackRange();
}

bool SoldierLostTarget::ConditionComplete() {
    return !m_stateData.m_soldier.IsAttacking() && !m_stateData.HasTarget();
}

SoldierStateMachine::SoldierStateMachine(Soldier& soldier) : m_stateData(soldier) {
    m_searchState.SetConditions({{&m_canMove, &m_moveState}});
    m_moveState.SetConditions({{&m_lostTarget, &m_searchState}, {&m_canAttack, &m_attackState}});
    m_attackState.SetConditions({{&m_lostTarget, &m_searchState}, {&m_followTarget, &m_moveState}});
    m_stateMgr.StartState(&m_idleState);
}

void SoldierStateMachine::ChangeState(ESoldierState state) {
    // Each state must stand at the position of its ESoldierState value, which serves as the index;
    // at() throws for a value beyond the five.
    const std::array<StateBase*, 5> states{&m_idleState, &m_searchState, &m_moveState,
                                           &m_attackState, &m_deathState};
    m_stateMgr.ChangeState(states.at(static_cast<std::size_t>(state)));
}

}  // namespace dralm
