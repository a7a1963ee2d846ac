#include "engine/audio/Audio.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/Mixer.h"

namespace dralm::Audio {
namespace {

/// Sends what is printed on the standard error stream nowhere while it lives. Without a device the
/// sound library and the system's sound layer below it print some lines each of their own, which
/// say no more than that there is no sound.
class StandardErrorMuted {
public:
    StandardErrorMuted() : m_kept(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_kept >= 0 && nowhere >= 0) {
            std::fflush(stderr);
            dup2(nowhere, STDERR_FILENO);
        }
        if (nowhere >= 0) {
            close(nowhere);
        }
    }
    StandardErrorMuted(const StandardErrorMuted&) = delete;
    ~StandardErrorMuted() {
        if (m_kept >= 0) {
            std::fflush(stderr);
            dup2(m_kept, STDERR_FILENO);
            close(m_kept);
        }
    }

private:
    int m_kept;
};

}  // namespace

bool OpenDevice() {
    // Whoever asks the sound library for its own log wants to read it.
    if (std::getenv("ALSOFT_LOGLEVEL")) {
        return Mixer::Current().Open(AudioOutput::Kind::Device);
    }
    const StandardErrorMuted muted;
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
