#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"

namespace dralm::Audio {

bool OpenDevice() {
    return Mixer::Current().Open(AudioOutput::Kind::Device);
}

bool OpenLoopback() {
    return Mixer::Current().Open(AudioOutput::Kind::Loopback);
}

std::vector<float> Capture(double seconds) {
    AudioOutput* output = Mixer::Current().Output();
    return output ? output->Capture(seconds) : std::vector<float>();
}

void SetEffectLevel(float level) {
    Mixer::Current().effectLevel = Clamp01(level);
}

void SetPaused(bool paused) {
    Mixer::Current().SetHeld(paused);
}

bool IsPaused() {
    return Mixer::Current().IsHeld();
}

void PlayAt(const std::shared_ptr<AudioClip>& clip, const Vec3& position, float volume) {
    Mixer::Current().Start({.clip = clip, .volume = Clamp01(volume), .position = position});
}

Event<const AudioClip&, float>& Started() {
    return Mixer::Current().started;
}

}  // namespace dralm::Audio
