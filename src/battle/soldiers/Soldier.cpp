/*
 * Ties a soldier's parts together: health, navigation, attack, skill, effects, animation and a
 * state machine. OnCreate collects the parts and then builds the machine, which OnFrame updates
 * only while the game is playing, from Active to Deactive. The methods for range, facing and
 * attacking take the current target from the machine's data. Navigation, attack, skill, effects
 * and animator may be missing, and calls that need them then do nothing or answer false; m_states
 * is used untested, so such calls must come after OnCreate.
 */
#include "battle/soldiers/Soldier.h"

#include "battle/effects/SoldierFxEffect.h"
#include "battle/navigation/NavigationAgent.h"
#include "battle/soldiers/SoldierAttack.h"
#include "battle/soldiers/SoldierSkill.h"
#include "battle/soldiers/SoldierStates.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace dralm {

DRALM_COMPONENT(Soldier);

Soldier::Soldier() = default;
Soldier::~Soldier() = default;

void Soldier::Describe(Fields& fields) {
    UnitMono::Describe(fields);
    fields("m_soldierID", m_soldierID);
    fields("m_soldierType", m_soldierType);
    fields("m_model", m_model);
    fields("m_navAgent", m_navAgent);
    fields("m_fxEffect", m_fxEffect);
    fields("m_searchEnemyRadius", m_searchEnemyRadius);
    fields("m_dieTime", m_dieTime);
    fields("m_rotateSpeed", m_rotateSpeed);
    fields("m_attackAngle", m_attackAngle);
}

void Soldier::OnCreate() {
    UnitMono::OnCreate();
    // A part already set through Describe is kept; the searches for model, agent and effects only
    // fill what is empty.
    if (!m_model) {
        m_model = &GetTransform();
    }
    if (!m_navAgent) {
        m_navAgent = GetComponent<NavigationAgent>();
    }
    if (!m_fxEffect) {
        m_fxEffect = GetComponentInChildren<SoldierFxEffect>();
    }
    m_animator = m_model->GetComponentInChildren<Animator>();
    m_attack = GetComponentInChildren<SoldierAttack>();
    if (m_attack) {
        m_attack->SetOwner(this);
    }
    m_skill = GetComponentInChildren<SoldierSkill>();
    if (m_skill) {
        m_skill->SetOwner(this);
    }
    if (m_node && !m_node->m_top) {
        if (const Ref<SceneObject> top = Object().FindDescendant("Top")) {
            m_node->m_top = &top->GetTransform();
        }
    }
    // Last, so that the state machine is given a soldier whose parts are in place.
    InitStates();
}

void Soldier::InitStates() {
    m_states = std::make_unique<SoldierStateMachine>(*this);
}

void Soldier::OnFrame() {
    if (m_isGamePlaying) {
        m_states->Update();
    }
}

const SoldierStateData& Soldier::StateData() const {
    return m_states->Data();
}

void Soldier::TakeDamage(float damage) {
    // Damage that leaves the soldier alive changes no state here.
    if (m_health.TakeDamage(damage) && !IsAlive()) {
        m_states->ChangeState(ESoldierState::Death);
    }
}

void Soldier::ResetState() {
    Show();
    // Refilled before the change to Idle, so that the state begins with full health.
    m_health.SetHP(m_health.MaxHp());
    if (m_fxEffect) {
        m_fxEffect->ResetEffect();
    }
    m_states->ChangeState(ESoldierState::Idle);
    if (m_attack) {
        m_attack->ResetState();
    }
    if (m_skill) {
        m_skill->ResetState();
    }
}

void Soldier::Active() {
    m_isGamePlaying = true;
    m_states->ChangeState(ESoldierState::Search);
}

void Soldier::Deactive() {
    m_isGamePlaying = false;
    m_states->ChangeState(ESoldierState::Idle);
}

void Soldier::OnGameWin() {
    Deactive();
    // Asked for after Deactive: the soldier is then in Idle, and OnFrame updates no state until
    // Active is called again.
    PlayAnim("Victory");
}

void Soldier::OnGameLose() {
    Deactive();
    PlayAnim("Lose");
}

void Soldier::SetHP(float hp) {
    // The value becomes the maximum; ResetState fills the current health from it.
    m_health.SetMaxHP(hp);
}

void Soldier::SetAttack(float attack) {
    if (m_attack && m_attack->m_attackData) {
        m_attack->m_attackData->m_damage = attack;
    }
}

void Soldier::SetMoveSpeed(float speed) {
    if (m_navAgent) {
        m_navAgent->SetSpeed(speed);
    }
}

void Soldier::SetSkillData(int skillID) {
    if (m_skill) {
        m_skill->SetSkillData(skillID);
    }
}

void Soldier::PlayDamageEffect() {
    if (m_fxEffect) {
        m_fxEffect->PlayDamageEffect();
    }
}

void Soldier::PlayArrowDamageEffect() {
    if (m_fxEffect) {
        m_fxEffect->PlayArrowDamageEffect();
    }
}

bool Soldier::IsTargetInAttackRange() {
    SoldierStateData& data = m_states->Data();
    return data.HasTarget() && m_attack && m_attack->CheckTargetInAttackRange(data.m_attackTarget);
}

bool Soldier::IsAttacking() const {
    // Only the skill holds a caster; a shot at a building plays on while it moves on.
    if (m_skill && m_skill->HasSkillData()) {
        // With skill data the ordinary attack is not consulted, even while it is busy.
        return m_skill->GetSkillState() == TimedAction::Busy;
    }
    return m_attack && m_attack->GetAttackState() == TimedAction::Busy;
}

bool Soldier::IsFaceToTarget() {
    SoldierStateData& data = m_states->Data();
    if (!data.HasTarget()) {
        return false;
    }
    Vec3 toTarget = data.GetTargetPosition() - Position();
    // Measured with the height still included. This near, the direction swings with each small
    // move, so any facing will do.
    if (glm::length(toTarget) < 1) {
        return true;
    }
    // Flattened so that a target higher or lower does not count as off to the side or tilt the
    // soldier.
    toTarget.y = 0;
    if (AngleBetween(Forward(), toTarget) <= m_attackAngle) {
        return true;
    }
    // One step per call, and false even if the step was enough: the next call tests the new
    // facing. With m_rotateSpeed at 200 and a frame of 0.02, the step is 4.
    GetTransform().SetForward(RotateTowards(Forward(), toTarget, m_rotateSpeed * Time::Delta()));
    return false;
}

void Soldier::OnAttackState() {
    SoldierStateData& data = m_states->Data();
    if (!IsAlive() || !data.HasTarget()) {
        return;
    }
    const Ref<UnitMono> target = data.m_attackTarget;
    // A soldier with a skill component meets units other than buildings with the skill alone:
    // while that is not ready, the ordinary attack does not step in.
    if (m_skill && target->UnitType() != EUnitType::Building) {
        // IsFaceToTarget also turns the soldier, so it stands after the readiness test: no turning
        // is done here while the action cannot start.
        if (m_skill->GetSkillState() == TimedAction::Ready && IsFaceToTarget()) {
            m_skill->Execute(target);
        }
    } else if (m_attack && m_attack->GetAttackState() == TimedAction::Ready && IsFaceToTarget()) {
        m_attack->Execute(target);
    }
}

void Soldier::SetNavDestination(const Vec3& position) {
    if (m_navAgent) {
        m_navAgent->SetDestination(position);
    }
}

void Soldier::StartNavigation() {
    if (m_navAgent) {
        m_navAgent->StartNavigation();
    }
}

void Soldier::StopNavigation() {
    if (m_navAgent) {
        m_navAgent->StopNavigation();
    }
}

bool Soldier::IsMoving() const {
    return m_navAgent && m_navAgent->IsMoving();
}

void Soldier::PlayMoveAnim(bool moving) {
    if (m_animator) {
        m_animator->SetBool("Move", moving);
    }
}

void Soldier::PlayIdleAnim() {
    PlayAnim("Idle");
}

void Soldier::PlayAnim(std::string_view state) {
    if (m_animator) {
        m_animator->Play(state);
    }
}

void Soldier::PlayDeath() {
    if (m_fxEffect) {
        m_fxEffect->PlayDeathEffect();
    }
    // Raised before Hide, so listeners run before this call hides the soldier.
    OnSoldierDeath.Raise(this);
    Hide();
}

}  // namespace dralm
