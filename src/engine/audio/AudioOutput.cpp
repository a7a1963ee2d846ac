#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <algorithm>

#include "engine/core/Time.h"

namespace dralm {
namespace {

// An army strikes all at once. A few copies of one clip, apart in time and each softer than the one
// before, sound like many and leave room for everything else.
constexpr int MostCopies = 4;
constexpr double LeastSpacing = 0.045;

/// A sound that is cut off clicks, so it is turned down first and stopped this much later.
constexpr double FadeTime = 0.08;

/// OpenAL pans a sound of one channel that lies straight ahead 4.6 dB under full into each
/// speaker. Lifting it by as much plays it at its baked level, as music of two channels plays.
constexpr float MonoLift = 1.7f;

}  // namespace

struct AudioOutput::Device {
    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) {
            alcCloseDevice(handle);
        }
    }

    Kind kind = Kind::Device;
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioOutput> AudioOutput::Open(Kind kind) {
    auto device = std::make_unique<Device>();
    device->kind = kind;
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (kind == Kind::Loopback) {
        device->handle = alcLoopbackOpenDeviceSOFT(nullptr);
        attributes.insert(attributes.end(),
                          {ALC_FREQUENCY, AudioClip::SampleRate, ALC_FORMAT_CHANNELS_SOFT,
                           ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    } else {
        device->handle = alcOpenDevice(nullptr);
    }
    attributes.push_back(0);
    if (device->handle) {
        device->context = alcCreateContext(device->handle, attributes.data());
    }
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        return nullptr;
    }
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : m_device(std::move(device)) {
    alDistanceModel(AL_NONE);
    for (Channel& channel : m_channels) {
        alGenSources(1, &channel.source);
        alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(channel.source, AL_MAX_GAIN, MonoLift);
    }
}

AudioOutput::~AudioOutput() {
    for (const Channel& channel : m_channels) {
        alDeleteSources(1, &channel.source);
    }
    for (const auto& [clip, buffer] : m_buffers) {
        alDeleteBuffers(1, &buffer);
    }
}

void AudioOutput::Start(std::uint64_t voice, const std::shared_ptr<AudioClip>& clip,
                        const Setting& setting) {
    int copies = 0;
    Channel* quietest = nullptr;
    for (Channel& channel : m_channels) {
        if (channel.clip == clip.get() && channel.voice != 0) {
            if (Time::Real() - channel.since < LeastSpacing) {
                return;
            }
            ++copies;
            quietest = !quietest || channel.gain < quietest->gain ? &channel : quietest;
        }
    }
    // Of a crowd far and near, the copies that are heard are the nearest.
    if (copies >= MostCopies) {
        if (quietest->gain >= setting.gain) {
            return;
        }
        FadeOut(quietest->voice);
        --copies;
    }
    Channel* channel = Claim();
    if (!channel) {
        return;
    }
    const unsigned source = channel->source;
    const float share = 1 / std::sqrt(static_cast<float>(copies + 1));
    *channel = {source, clip.get(), voice, Time::Real(), share};
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, clip->channels == 2);
    alSourcef(source, AL_PITCH, 1 + m_random.Range(-1.0f, 1.0f) * clip->pitchSpread);
    Adjust(voice, setting);
    alSourcePlay(source);
}

void AudioOutput::Adjust(std::uint64_t voice, const Setting& setting) {
    if (Channel* channel = Find(voice)) {
        // The mix has all that lies beyond 30 degrees to a side in one speaker.
        const float angle = setting.pan * 25 * DegreesToRadians;
        channel->loop = setting.loop;
        channel->gain = setting.gain;
        const float lift = channel->clip && channel->clip->channels == 1 ? MonoLift : 1;
        alSourcef(channel->source, AL_GAIN, setting.gain * channel->share * lift);
        alSource3f(channel->source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
        alSourcei(channel->source, AL_LOOPING, setting.loop);
    }
}

void AudioOutput::FadeOut(std::uint64_t voice) {
    if (Channel* channel = Find(voice)) {
        Adjust(voice, {.gain = 0});
        channel->voice = 0;
        channel->since = Time::Real();
    }
}

void AudioOutput::Update() {
    for (Channel& channel : m_channels) {
        if (!channel.clip) {
            continue;
        }
        ALint state = AL_STOPPED;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING ||
            (channel.voice == 0 && Time::Real() > channel.since + FadeTime)) {
            alSourceStop(channel.source);
            channel = {channel.source};
        }
    }
}

void AudioOutput::SetPaused(bool paused) {
    if (m_device->kind == Kind::Device) {
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_device->handle);
    }
}

std::vector<float> AudioOutput::Capture(double seconds) {
    const int count = m_device->kind == Kind::Loopback
                          ? std::max(RoundToInt(seconds * AudioClip::SampleRate), 0)
                          : 0;
    std::vector<float> samples(static_cast<std::size_t>(count) * 2);
    if (count > 0) {
        alcRenderSamplesSOFT(m_device->handle, samples.data(), count);
    }
    return samples;
}

AudioOutput::Channel* AudioOutput::Find(std::uint64_t voice) {
    const auto found = std::ranges::find(m_channels, voice, &Channel::voice);
    return found == m_channels.end() ? nullptr : &*found;
}

/// A free channel, else a fading one, else the oldest that does not loop.
AudioOutput::Channel* AudioOutput::Claim() {
    Channel& best = *std::ranges::min_element(m_channels, {}, [](const Channel& channel) {
        return std::tuple(channel.clip != nullptr, channel.voice != 0, channel.loop, channel.since);
    });
    return best.loop ? nullptr : &best;
}

unsigned AudioOutput::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    unsigned& buffer = m_buffers[clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     clip->samples.data(), static_cast<ALsizei>(clip->samples.size() * 2),
                     AudioClip::SampleRate);
    }
    return buffer;
}

}  // namespace dralm
