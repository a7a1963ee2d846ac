#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace dralm {

/// An open OpenAL device and its few channels. It decides which sounds are heard when there are too
/// many; nothing that the game can ask depends on that.
class AudioOutput {
public:
    enum class Kind { Device, Loopback };

    /// How a voice sounds at the moment.
    struct Setting {
        float gain = 1;
        float pan = 0;  // from -1, left, to 1
        bool loop = false;
        bool inWorld = false;  // heard from a place in the world, as a battle's sounds are
    };

    /// Null when there is no such device.
    static std::unique_ptr<AudioOutput> Open(Kind kind);
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    // Voices are known by numbers above 0. One that was not given a channel is ignored.
    void Start(std::uint64_t voice, const std::shared_ptr<AudioClip>& clip, const Setting& setting);
    void Adjust(std::uint64_t voice, const Setting& setting);
    void FadeOut(std::uint64_t voice);

    /// Frees the channels whose sounds have ended.
    void Update();
    void SetPaused(bool paused);
    std::vector<float> Capture(double seconds);

private:
    struct Device;
    /// What lies ahead in a clip, block by block: the loudest sample soon to come, and the power of
    /// the next 400 ms.
    struct Profile {
        std::vector<float> peak;
        std::vector<float> power;
        float loudest = 0;  // of the powers
    };
    struct Channel {
        unsigned source = 0;
        const AudioClip* clip = nullptr;  // null while free
        std::uint64_t voice = 0;          // 0 while fading out
        double since = 0;                 // the start, or that of the fade
        float share = 1;
        float gain = 0;  // of the setting, before the share
        float pan = 0;
        bool loop = false;
        bool inCrowd = false;  // one of many quiet sounds in the world
    };

    explicit AudioOutput(std::unique_ptr<Device> device);

    Channel* Find(std::uint64_t voice);
    Channel* Claim();
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
    const Profile& ProfileOf(const AudioClip& clip);
    void Balance();
    void SetGain(const Channel& channel);

    std::unique_ptr<Device> m_device;
    std::array<Channel, 24> m_channels;
    std::map<std::shared_ptr<AudioClip>, unsigned> m_buffers;
    std::map<const AudioClip*, Profile> m_profiles;  // of the clips that have buffers
    float m_crowdGain = 1;   // of a crowd's sounds, turned down when there are many
    float m_outputGain = 1;  // of everything, turned down where the mix would peak too high
    double m_balancedAt = 0;
    RandomSource m_random;
};

}  // namespace dralm
