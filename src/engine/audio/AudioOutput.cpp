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

/// How strongly such a sound reaches the nearer and the further speaker, lift included, at a pan;
/// a little over what OpenAL gives, so that sums of them are bounds.
float NearerSpeaker(float pan) {
    return MonoLift * (0.6f + 0.31f * std::abs(pan));
}
float FurtherSpeaker(float pan) {
    return MonoLift * (0.6f - 0.32f * std::abs(pan));
}

/// The loudest that the output may peak: -1.4 dBFS, a little under -1 for the rounding of the
/// bound and the moment that a change of gain takes to reach the speakers.
constexpr float HighestPeak = 0.85f;

/// Clips are read ahead in blocks of this many samples, and the mix is bounded this many blocks
/// ahead: longer than a frame, and than the device's own buffer.
constexpr std::size_t BlockLength = 1024;
constexpr std::size_t BlocksAhead = 8;
constexpr std::size_t LoudnessBlocks = AudioClip::SampleRate * 4 / 10 / BlockLength;

/// The sounds of a crowd are those of the world that are each quieter than this power, in dB of
/// full scale, over their loudest 400 ms: swords, arrows, spells, falls, steps and the hero's own
/// swing among them. A louder sound of the world, a monster's blow or a building's burst, stands
/// on its own.
constexpr double LoneVoicePower = -26;
/// The power to which a crowd's sounds, all but the loudest of them, are turned down together,
/// which keeps them close to the music however many fight round the hero.
constexpr double CrowdPower = -41;

/// A gain that was turned down comes back up at most this fast, a full step a second, so that
/// the mix neither pumps nor jumps.
constexpr float RecoveryPerSecond = 1;

/// What a source is playing of a clip of that many blocks.
std::size_t PlayingBlock(unsigned source, std::size_t blocks) {
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    return std::min(static_cast<std::size_t>(std::max(offset, 0)) / BlockLength, blocks - 1);
}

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
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, clip->channels == 2);
    alSourcef(source, AL_PITCH, 1 + m_random.Range(-1.0f, 1.0f) * clip->pitchSpread);
    Adjust(voice, setting);
    // The mix makes room for the new sound before the device can play any of it.
    Balance();
    alSourcePlay(source);
}

void AudioOutput::Adjust(std::uint64_t voice, const Setting& setting) {
    if (Channel* channel = Find(voice)) {
        // The mix has all that lies beyond 30 degrees to a side in one speaker.
        const float angle = setting.pan * 25 * DegreesToRadians;
        channel->loop = setting.loop;
        channel->gain = setting.gain;
        channel->pan = setting.pan;
        channel->inCrowd = setting.inWorld && channel->clip && channel->clip->channels == 1 &&
                           ProfileOf(*channel->clip).loudest < std::pow(10.0, LoneVoicePower / 10);
        SetGain(*channel);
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

void AudioOutput::SetGain(const Channel& channel) {
    const float lift = channel.clip && channel.clip->channels == 1 ? MonoLift : 1;
    const float crowd = channel.inCrowd ? m_crowdGain : 1;
    alSourcef(channel.source, AL_GAIN, channel.gain * channel.share * lift * crowd);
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
    Balance();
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

/// Turns a crowd's sounds down to their share of the mix, and the whole output down where what is
/// about to play could peak too high. Both come back slowly once there is room.
void AudioOutput::Balance() {
    const double now = Time::Real();
    const auto recovered =
        static_cast<float>(std::max(now - m_balancedAt, 0.0)) * RecoveryPerSecond;
    m_balancedAt = now;

    // Of the crowd's sounds, all but the loudest, so that one sound alone keeps its level.
    // A sound about to start is rewound and not yet playing.
    const auto sounding = [](const Channel& channel) {
        ALint state = AL_STOPPED;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        return channel.clip && channel.voice != 0 && (state == AL_PLAYING || state == AL_INITIAL);
    };
    double crowdPower = 0;
    double loudest = 0;
    for (const Channel& channel : m_channels) {
        if (channel.inCrowd && sounding(channel)) {
            const Profile& profile = ProfileOf(*channel.clip);
            const float gain = channel.gain * channel.share;
            const double power =
                gain * gain * profile.power[PlayingBlock(channel.source, profile.power.size())];
            crowdPower += power;
            loudest = std::max(loudest, power);
        }
    }
    crowdPower -= loudest;
    const double allowed = std::pow(10.0, CrowdPower / 10);
    const auto crowd =
        static_cast<float>(crowdPower > allowed ? std::sqrt(allowed / crowdPower) : 1.0);
    m_crowdGain = std::min(crowd, m_crowdGain + recovered);

    float left = 0;
    float right = 0;
    for (const Channel& channel : m_channels) {
        if (!sounding(channel)) {
            continue;
        }
        const Profile& profile = ProfileOf(*channel.clip);
        const float peak = profile.peak[PlayingBlock(channel.source, profile.peak.size())] *
                           channel.gain * channel.share * (channel.inCrowd ? m_crowdGain : 1);
        if (channel.clip->channels == 2) {
            left += peak;
            right += peak;
        } else {
            const float nearer = NearerSpeaker(channel.pan) * peak;
            const float further = FurtherSpeaker(channel.pan) * peak;
            left += channel.pan < 0 ? nearer : further;
            right += channel.pan < 0 ? further : nearer;
        }
    }
    const float highest = std::max(left, right);
    const float output = highest > HighestPeak ? HighestPeak / highest : 1;
    m_outputGain = std::min(output, m_outputGain + recovered);
    alListenerf(AL_GAIN, m_outputGain);
    for (const Channel& channel : m_channels) {
        if (channel.clip && channel.voice != 0 && channel.inCrowd) {
            SetGain(channel);
        }
    }
}

/// Per block of a clip, the loudest sample of the blocks just ahead, and the mean power of the
/// next 400 ms, over its channels.
const AudioOutput::Profile& AudioOutput::ProfileOf(const AudioClip& clip) {
    Profile& profile = m_profiles[&clip];
    if (!profile.peak.empty()) {
        return profile;
    }
    const auto channels = static_cast<std::size_t>(clip.channels);
    const std::size_t frames = clip.samples.size() / channels;
    const std::size_t blocks = (frames + BlockLength - 1) / BlockLength;
    std::vector<float> peaks(blocks);
    std::vector<double> powers(blocks);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float sample = static_cast<float>(clip.samples[i]) / 32767;
        const std::size_t block = i / channels / BlockLength;
        peaks[block] = std::max(peaks[block], std::abs(sample));
        powers[block] += static_cast<double>(sample) * sample / static_cast<double>(channels);
    }
    profile.peak.resize(blocks);
    profile.power.resize(blocks);
    for (std::size_t block = 0; block < blocks; ++block) {
        const std::size_t end = std::min(block + BlocksAhead, blocks);
        profile.peak[block] = *std::max_element(peaks.begin() + static_cast<std::ptrdiff_t>(block),
                                                peaks.begin() + static_cast<std::ptrdiff_t>(end));
        double sum = 0;
        for (std::size_t ahead = block; ahead < std::min(block + LoudnessBlocks, blocks); ++ahead) {
            sum += powers[ahead];
        }
        profile.power[block] = static_cast<float>(sum / (LoudnessBlocks * BlockLength));
        profile.loudest = std::max(profile.loudest, profile.power[block]);
    }
    return profile;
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
