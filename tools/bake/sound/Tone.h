#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"

namespace dralm::bake {

using Samples = std::vector<float>;

/// Noise is a band round the pitch, and Crackle the same band struck by random sparks.
DRALM_ENUM(Wave, Sine, Saw, Noise, Crackle);

/// One oscillator with its envelope; docs/sounds.md explains the fields.
struct Tone {
    void Describe(Fields& fields);

    /// One note, held for that many seconds.
    Samples Play(float pitch, float held, RandomSource& random) const;

    Wave wave = Wave::Sine;
    float ratio = 1;
    float gain = 1;
    float attack = 0.003f;
    float decay = 0;
    float release = 0.08f;
    float glide = 1;
    float glideTime = 0;
    Vec2 vibrato;
    Vec2 tremolo;
    Vec3 fm;
    float brightness = 4;
    float resonance = 1;
    float sparks = 60;
};

}  // namespace dralm::bake
