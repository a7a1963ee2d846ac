#pragma once

#include "engine/scene/Component.h"

namespace dralm {

struct AudioClip;
class ParticleSystem;

/// The hit and death effects of a soldier or a hero.
class SoldierFxEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayDamageEffect();
    void PlayArrowDamageEffect();
    /// Plays a pooled copy, which goes on after the unit is hidden.
    void PlayDeathEffect();
    void ResetEffect();

private:
    Ref<ParticleSystem> m_damagePs;
    Ref<ParticleSystem> m_arrowDamagePs;
    Ref<ParticleSystem> m_deathPs;
    std::shared_ptr<AudioClip> m_deathSound;  // heroes and monsters have theirs in DralmAudio
};

}  // namespace dralm
