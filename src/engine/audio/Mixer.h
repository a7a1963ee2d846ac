#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"

namespace dralm {

/// Everything that is playing, timed by the engine's clock, and the output if there is one.
class Mixer final : public Tracked {
public:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        Ref<AudioSource> source;  // without one it sounds from `position`
        bool oneShot = true;
        float volume = 1;
        Vec3 position;
        std::uint64_t number = 0;
        double endsAt = 0;  // of the current round, when it loops
    };

    static Mixer& Current();

    Mixer();

    bool Open(AudioOutput::Kind kind);
    AudioOutput* Output() const { return m_output.get(); }
    void AddListener(AudioListener& listener);

    void Start(Voice voice);
    void Stop(const AudioSource& source, bool oneShotsToo);
    bool IsPlaying(const AudioSource& source) const;

    void SetHeld(bool held);
    bool IsHeld() const { return m_held; }

    Event<const AudioClip&, float> started;
    float effectLevel = 1;

private:
    void Update();
    void OnPause(bool paused);
    AudioOutput::Setting SettingOf(const Voice& voice) const;

    std::unique_ptr<AudioOutput> m_output;
    std::vector<Ref<AudioListener>> m_listeners;
    std::vector<Voice> m_voices;
    std::uint64_t m_lastNumber = 0;
    bool m_held = false;
    bool m_inBackground = false;
};

}  // namespace dralm
