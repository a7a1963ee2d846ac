/*
 * Converts sounds to and from their baked bytes; Decode and Encode must keep the same order and
 * types of values.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Binary.h"

namespace dralm {

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes, const std::string&) {
    BinaryReader reader(bytes);
    auto clip = std::make_shared<AudioClip>();
    clip->channels = reader.Read<int>();
    clip->pitchSpread = reader.Read<float>();
    clip->samples = reader.ReadList<std::int16_t>();
    if ((clip->channels != 1 && clip->channels != 2) || clip->samples.empty()) {
        throw std::runtime_error("a sound needs samples in one or two channels");
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::StandIn() {
    auto clip = std::make_shared<AudioClip>();
    // One sample, not none: the output takes the last block as blocks - 1, which would wrap at
    // zero.
    clip->samples.assign(1, 0);
    return clip;
}

std::string AudioClip::Encode() const {
    BinaryWriter writer;
    writer.Write(channels);
    writer.Write(pitchSpread);
    writer.WriteList(samples);
    return writer.Bytes();
}

float AudioClip::Length() const {
    // The samples of both channels are counted: 88200 in stereo last one second.
    return static_cast<float>(samples.size()) / static_cast<float>(channels * SampleRate);
}

}  // namespace dralm
