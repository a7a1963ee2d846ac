#pragma once

#include <memory>

#include "battle/units/UnitMono.h"
#include "progress/soldiers/ESoldierType.h"

namespace dralm {

class Animator;
class NavigationAgent;
class SoldierAttack;
class SoldierFxEffect;
class SoldierSkill;
class SoldierStateMachine;
struct SoldierStateData;

/// What a camp produces, and also a guardian monster: finds the nearest enemy, walks up to it and
/// fights. A dead soldier is hidden, and its manager revives it with ResetState and Active.
class Soldier : public UnitMono {
public:
    Soldier();
    ~Soldier() override;

    void Describe(Fields& fields) override;

    EUnitType UnitType() const override { return EUnitType::Soldier; }
    void TakeDamage(float damage) override;
    void ShowHitFrom(const Vec3&) override { PlayDamageEffect(); }

    const SoldierStateData& StateData() const;

    void ResetState();
    void Active();
    void Deactive();
    void OnGameWin();
    void OnGameLose();
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

    /// Sets the maximum; ResetState fills it.
    void SetHP(float hp);
    void SetAttack(float attack);
    void SetMoveSpeed(float speed);
    void SetSkillData(int skillID);

    void PlayDamageEffect();
    void PlayArrowDamageEffect();

    // What the states and their conditions ask of it.
    bool IsTargetInAttackRange();
    bool IsAttacking() const;
    /// Turns a step towards the target when the answer is no.
    bool IsFaceToTarget();
    void OnAttackState();
    void SetNavDestination(const Vec3& position);
    void StartNavigation();
    void StopNavigation();
    bool IsMoving() const;
    void PlayMoveAnim(bool moving);
    void PlayIdleAnim();
    void PlayDeath();

    int m_soldierID = 0;
    ESoldierType m_soldierType = ESoldierType::Infantry;
    float m_searchEnemyRadius = 0;  // limits only the search for enemy soldiers
    Event<Ref<Soldier>> OnSoldierDeath;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void InitStates();
    void PlayAnim(std::string_view state);

    Ref<Transform> m_model;
    Ref<NavigationAgent> m_navAgent;
    Ref<SoldierFxEffect> m_fxEffect;
    Ref<Animator> m_animator;
    Ref<SoldierAttack> m_attack;
    Ref<SoldierSkill> m_skill;
    float m_dieTime = 0;
    float m_rotateSpeed = 90;  // degrees a second
    float m_attackAngle = 20;  // how far off its forward axis it can strike
    std::unique_ptr<SoldierStateMachine> m_states;
    bool m_isGamePlaying = false;
};

}  // namespace dralm
