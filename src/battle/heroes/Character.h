/*
 * Defines the hero as a unit with a state, a record of its stones and a list of behaviours.
 * Behaviours ask IsFree before they act and use ChangeState to claim or release the hero. The
 * game's start, win and loss calls switch the per-frame updates on and off.
 */
#pragma once

#include <memory>
#include <vector>

#include "battle/heroes/CharData.h"
#include "battle/units/UnitMono.h"

namespace dralm {

class Animator;
class AudioSource;
class BasicBehaviour;
class Collider;
class ParticleSystem;
class SoldierFxEffect;
class Stone;
class StoneBag;

DRALM_ENUM(ECharacterState, None, Normal, Attack, Collect, Build, Damage, Death, GameOver);

/// A hero. What it does each frame is split into the behaviours on its object.
class Character : public UnitMono {
public:
    void Describe(Fields& fields) override;

    EUnitType UnitType() const override { return EUnitType::Character; }
    void TakeDamage(float damage) override;

    bool IsGamePlaying() const { return m_isGamePlaying; }
    void SetIsGamePlaying(bool playing) { m_isGamePlaying = playing; }
    // Looser than IsFree: a hero in the middle of a strike or a payment may still move.
    bool CanMove() const { return m_state != ECharacterState::Death && m_isGamePlaying; }
    /// Alive, and not in the middle of an action.
    bool IsFree() const { return IsAlive() && m_state == ECharacterState::Normal; }
    ECharacterState State() const { return m_state; }
    // Any state may follow any other, so cancel running actions before setting Death or GameOver.
    void ChangeState(ECharacterState next) { m_state = next; }

    void Init();
    void OnGameStart();
    void OnGameWin() { EndBattle("Victory"); }
    void OnGameLose() { EndBattle("Lose"); }
    void Reborn();

    void PlayDeathAnim();
    void PlayIdleAnim();
    void PlayMoveAnim();
    void StopMoveAnim();
    void PlayDamageAnim();
    void ShowHitFrom(const Vec3&) override { PlayDamageEffect(); }
    void PlayDamageEffect();
    void PlayArrowDamageEffect();

    void AddStone(const Stone& stone);
    /// False, and no change, when fewer are carried.
    bool ReduceStone(int count);
    bool HasStoneCount(int count) const { return m_charData->m_stoneCount >= count; }

    // Held by shared pointer, so the record can live on apart from this hero. It must not be null
    // when stones are counted.
    std::shared_ptr<CharData> m_charData = std::make_shared<CharData>();
    // Each behaviour adds itself when created. Entries can become empty, so check them before use.
    std::vector<Ref<BasicBehaviour>> m_behaviours;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void StandReady();
    void EndBattle(const char* animation);
    void CancelActions();
    void StopDust();

    ECharacterState m_state = ECharacterState::None;
    Ref<StoneBag> m_stoneBag;
    Ref<Animator> m_animator;
    Ref<Collider> m_collider;
    Ref<ParticleSystem> m_movePs;
    Ref<ParticleSystem> m_rebornPs;
    Ref<AudioSource> m_rebornSound;
    Ref<SoldierFxEffect> m_fxEffect;
    bool m_isGamePlaying = false;
    Ref<AudioSource> m_audioSource;  // the player's footsteps
};

}  // namespace dralm
