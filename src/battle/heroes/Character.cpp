/*
 * Drives a hero's life through the battle: health, state, animation, sounds and carried stones.
 * While the battle runs, OnLateFrame gives each behaviour its turn, and these move the hero
 * between states. Death and the battle's end both cancel the behaviours before setting a final
 * state. Reborn restores health first and then makes the hero ready again.
 */
#include "battle/heroes/Character.h"

#include "battle/effects/SoldierFxEffect.h"
#include "battle/heroes/BasicBehaviour.h"
#include "battle/hub/DralmAudio.h"
#include "battle/hub/DralmGameControl.h"
#include "battle/stones/Stone.h"
#include "battle/stones/StoneBag.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace dralm {

DRALM_COMPONENT(Character);

void Character::Describe(Fields& fields) {
    UnitMono::Describe(fields);
    fields("m_stoneBag", m_stoneBag);
    fields("m_animator", m_animator);
    fields("m_movePs", m_movePs);
    fields("m_rebornPs", m_rebornPs);
    fields("m_rebornSound", m_rebornSound);
    fields("m_fxEffect", m_fxEffect);
}

void Character::OnCreate() {
    UnitMono::OnCreate();
    if (!m_stoneBag) {
        m_stoneBag = GetComponentInChildren<StoneBag>();
    }
    if (!m_animator) {
        m_animator = GetComponentInChildren<Animator>();
    }
    if (!m_fxEffect) {
        m_fxEffect = GetComponentInChildren<SoldierFxEffect>();
    }
    // The collider sits on the animator's object. An animator and a stone bag must be present by
    // now, as both are used unchecked.
    m_collider = m_animator->GetComponent<Collider>();
    m_stoneBag->m_root = GetBackNode();
    // Only the blue hero gets a listener and a footstep source; for others m_audioSource stays
    // empty and the move methods skip the sound.
    if (m_alignment == EAlignment::Blue) {
        Object().GetOrAddComponent<AudioListener>();
        m_audioSource = Object().GetOrAddComponent<AudioSource>();
    }
}

void Character::OnLateFrame() {
    for (const Ref<BasicBehaviour>& behaviour : m_behaviours) {
        // The flag is tested for each behaviour, so when one ends the battle, those after it no
        // longer run in this frame.
        if (m_isGamePlaying && behaviour) {
            behaviour->OnUpdated();
        }
    }
}

void Character::TakeDamage(float damage) {
    if (m_health.TakeDamage(damage) && !IsAlive()) {
        PlayDeathAnim();
    }
}

void Character::Init() {
    m_health.SetHP(m_health.MaxHp());
}

void Character::OnGameStart() {
    m_isGamePlaying = true;
    StandReady();
}

void Character::Reborn() {
    Init();
    if (m_rebornPs) {
        m_rebornPs->Play();
    }
    if (m_rebornSound) {
        m_rebornSound->Play();
    }
    StandReady();
}

void Character::StandReady() {
    ChangeState(ECharacterState::Normal);
    PlayIdleAnim();
    m_collider->SetEnabled(true);
}

void Character::EndBattle(const char* animation) {
    m_isGamePlaying = false;
    // Pending actions go before the state changes, so that none of them can set it back to Normal.
    CancelActions();
    ChangeState(ECharacterState::GameOver);
    StopMoveAnim();
    // A fallen hero also enters GameOver, but stays down instead of playing the closing animation.
    if (IsAlive()) {
        m_animator->Play(animation);
    }
}

void Character::CancelActions() {
    for (const Ref<BasicBehaviour>& behaviour : m_behaviours) {
        if (behaviour) {
            behaviour->Cancel();
        }
    }
}

void Character::PlayDeathAnim() {
    CancelActions();
    ChangeState(ECharacterState::Death);
    m_animator->Play("Death");
    if (m_fxEffect) {
        m_fxEffect->PlayDeathEffect();
    }
    StopDust();
    m_collider->SetEnabled(false);
    // Reported once the state is Death and the collider is off, so whatever reacts finds the hero
    // already out of the fight.
    DralmGameControl::Instance()->CharacterDeath(this);
    if (m_alignment == EAlignment::Blue) {
        DralmAudio::Instance()->PlayCharacterDeathAudio();
    }
}

void Character::PlayIdleAnim() {
    m_animator->Play("Idle");
    StopDust();
}

void Character::StopDust() {
    if (m_movePs && m_movePs->IsPlaying()) {
        m_movePs->Stop();
        // With looping off, the next PlayMoveAnim sees that the dust has to be started again.
        m_movePs->SetLoop(false);
    }
}

void Character::PlayMoveAnim() {
    m_animator->SetBool("Move", true);
    // StopMoveAnim only ends the loop, so the dust may still be playing out when the hero moves
    // again; testing IsPlaying alone would then let it die away.
    if (m_movePs && (!m_movePs->Loop() || !m_movePs->IsPlaying())) {
        m_movePs->SetLoop(true);
        m_movePs->Play();
    }
    if (m_audioSource && !m_audioSource->IsPlaying()) {
        m_audioSource->SetClip(DralmAudio::Instance()->GetCharacterMoveClip());
        m_audioSource->Play();
    }
}

void Character::StopMoveAnim() {
    m_animator->SetBool("Move", false);
    if (m_movePs && m_movePs->IsPlaying()) {
        m_movePs->SetLoop(false);
    }
    if (m_audioSource && m_audioSource->IsPlaying()) {
        m_audioSource->Stop();
    }
}

void Character::PlayDamageAnim() {
    m_animator->Play("Damage");
    ChangeState(ECharacterState::Normal);
}

void Character::PlayDamageEffect() {
    if (m_fxEffect) {
        m_fxEffect->PlayDamageEffect();
    }
}

void Character::PlayArrowDamageEffect() {
    if (m_fxEffect) {
        m_fxEffect->PlayArrowDamageEffect();
    }
}

void Character::AddStone(const Stone& stone) {
    // The count in CharData decides what can be paid, and the bag is kept in step with it.
    m_charData->AddStone(stone.m_resourceCount);
    m_stoneBag->AddStone(stone);
}

bool Character::ReduceStone(int count) {
    // The data is asked first: with 3 stones and a price of 5 it refuses, and the bag is left as
    // it is.
    if (!m_charData->ReduceStone(count)) {
        return false;
    }
    m_stoneBag->ReduceStone(count);
    return true;
}

}  // namespace dralm
