#pragma once

#include <cstdint>

#include "engine/assets/Resources.h"

namespace dralm {

/// A sound, baked from a recipe in content/sounds. Only a clip of one channel can be positioned.
struct AudioClip : Asset {
    static constexpr std::string_view Extension = ".sound";
    static constexpr int SampleRate = 44100;

    static std::shared_ptr<AudioClip> Decode(std::string_view bytes, const std::string& path);
    /// A moment of silence, for a damaged sound: whatever plays it goes on without it.
    static std::shared_ptr<AudioClip> StandIn();
    std::string Encode() const;

    /// In seconds.
    float Length() const;

    int channels = 1;
    float pitchSpread = 0;  // each play is off pitch by up to this fraction, so that repeats differ
    std::vector<std::int16_t> samples;  // the channels interleaved
};

}  // namespace dralm
