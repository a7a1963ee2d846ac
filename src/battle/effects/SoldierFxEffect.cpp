/*
 * Plays a unit's hit effects in place and its death effect as a copy borrowed from FxManager. The
 * hit effects belong to the unit and can be stopped by ResetEffect, while the death copy is handed
 * back by a timer.
 */
#include "battle/effects/SoldierFxEffect.h"

#include "battle/effects/FxManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "frame/audio/AudioManager.h"
#include "frame/clock/CommonTimer.h"

namespace dralm {

DRALM_COMPONENT(SoldierFxEffect);

void SoldierFxEffect::Describe(Fields& fields) {
    fields("m_damagePs", m_damagePs);
    fields("m_arrowDamagePs", m_arrowDamagePs);
    fields("m_deathPs", m_deathPs);
    fields("m_deathSound", m_deathSound);
}

void SoldierFxEffect::PlayDamageEffect() {
    if (m_damagePs) {
        m_damagePs->Play();
    }
}

void SoldierFxEffect::PlayArrowDamageEffect() {
    if (m_arrowDamagePs) {
        m_arrowDamagePs->Play();
    }
}

void SoldierFxEffect::PlayDeathEffect() {
    // Comes before the check below, so a unit without a death effect still has its sound played.
    AudioManager::Instance()->Play3DSoundEffect(m_deathSound, GetTransform().Position());
    if (!m_deathPs) {
        return;
    }
    const Ref<FxManager> pool = FxManager::Instance();
    const Ref<ParticleSystem> effect = pool->CreateFxEffect(m_deathPs);
    // The unit's own death effect is never played; it serves as the template and marks the place
    // for the copy.
    const Transform& place = m_deathPs->GetTransform();
    effect->GetTransform().SetPosition(place.Position());
    effect->GetTransform().SetLocalRotation(place.Rotation());
    effect->GetTransform().SetLocalScale(place.WorldScale());
    effect->Play();
    // The timer may outlive the level, so it holds on to nothing of the unit.
    const Action recycle(pool, [pool, effect] { pool->RecycleFxEffect(effect); });
    CommonTimer::Start(effect->Duration(), nullptr, false, recycle);
}

void SoldierFxEffect::ResetEffect() {
    // The death effect is left out, because its running copy belongs to the pool and the timer.
    for (const Ref<ParticleSystem>& effect : {m_damagePs, m_arrowDamagePs}) {
        if (effect) {
            effect->Stop();
        }
    }
}

}  // namespace dralm
