// Figures of the baked sounds, measured on their samples and through the loopback device.
#include <complex>
#include <fmt/format.h>
#include <map>

#include "bake/sound/Meter.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

using bake::Samples;
using bake::Speakers;

std::vector<Samples> ChannelsOf(const AudioClip& clip) {
    std::vector<float> samples;
    for (const std::int16_t sample : clip.samples) {
        samples.push_back(static_cast<float>(sample) / 32767);
    }
    return bake::Deinterleave(samples, clip.channels);
}

/// As it sounds from both speakers when it plays in the middle.
std::vector<Samples> HeardChannelsOf(const AudioClip& clip) {
    std::vector<Samples> channels = ChannelsOf(clip);
    if (channels.size() == 1) {
        channels.push_back(channels[0]);
    }
    return channels;
}

/// The discrete Fourier transform, in place; the length is a power of two.
void FourierTransform(std::vector<std::complex<double>>& values) {
    const std::size_t count = values.size();
    for (std::size_t i = 1, j = 0; i < count; ++i) {
        std::size_t bit = count >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(values[i], values[j]);
        }
    }
    for (std::size_t length = 2; length <= count; length <<= 1) {
        const auto turn = std::polar(1.0, -2 * Pi / static_cast<double>(length));
        for (std::size_t i = 0; i < count; i += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const auto odd = values[i + k + length / 2] * w;
                values[i + k + length / 2] = values[i + k] - odd;
                values[i + k] += odd;
                w *= turn;
            }
        }
    }
}

constexpr std::size_t FrameLength = 2048;

/// The power of each frequency bin, a frame every 1024 samples.
std::vector<std::vector<double>> Spectrogram(const Samples& samples) {
    std::vector<std::vector<double>> frames;
    for (std::size_t start = 0; start < samples.size(); start += FrameLength / 2) {
        std::vector<std::complex<double>> values(FrameLength);
        for (std::size_t i = 0; i < FrameLength && start + i < samples.size(); ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * Pi * static_cast<double>(i) / FrameLength);
            values[i] = samples[start + i] * hann;
        }
        FourierTransform(values);
        std::vector<double>& power = frames.emplace_back(FrameLength / 2);
        for (std::size_t bin = 0; bin < power.size(); ++bin) {
            power[bin] = std::norm(values[bin]);
        }
    }
    return frames;
}

double BinHertz(std::size_t bin) {
    return static_cast<double>(bin) * AudioClip::SampleRate / FrameLength;
}

/// The share of a clip's energy that lies above that frequency, from one transform of the whole
/// clip, so that its attack counts as fully as the rest.
double ShareAbove(const Samples& samples, double hertz) {
    std::size_t length = 1;
    while (length < samples.size()) {
        length *= 2;
    }
    std::vector<std::complex<double>> values(samples.begin(), samples.end());
    values.resize(length);
    FourierTransform(values);
    double above = 0;
    double all = 0;
    for (std::size_t bin = 1; bin <= length / 2; ++bin) {
        const double power = std::norm(values[bin]);
        all += power;
        above +=
            static_cast<double>(bin) * AudioClip::SampleRate / static_cast<double>(length) > hertz
                ? power
                : 0;
    }
    return above / all;
}

/// Third-octave bands from 100 Hz to 16 kHz, in dB under the loudest, a frame every 23 ms for
/// the first second and a half. Below -40 dB counts as silent.
std::vector<std::vector<double>> Voice(const Samples& samples) {
    constexpr double Floor = -40;
    std::vector<std::vector<double>> bands;
    double loudest = -300;
    for (const auto& frame : Spectrogram(samples)) {
        if (bands.size() == 65) {
            break;
        }
        std::vector<double>& levels = bands.emplace_back(22);
        for (std::size_t bin = 1; bin < frame.size(); ++bin) {
            const double band = std::floor(3 * std::log2(BinHertz(bin) / 100));
            if (band >= 0 && band < 22) {
                levels[static_cast<std::size_t>(band)] += frame[bin];
            }
        }
        for (double& level : levels) {
            level = 10 * std::log10(level + 1e-20);
            loudest = std::max(loudest, level);
        }
    }
    for (auto& levels : bands) {
        for (double& level : levels) {
            level = std::max(level - loudest, Floor);
        }
    }
    bands.resize(65, std::vector<double>(22, Floor));
    return bands;
}

/// The mean difference in dB between two voices, where either is heard.
double Distance(const std::vector<std::vector<double>>& a,
                const std::vector<std::vector<double>>& b) {
    double sum = 0;
    int count = 0;
    for (std::size_t frame = 0; frame < a.size(); ++frame) {
        for (std::size_t band = 0; band < a[frame].size(); ++band) {
            if (a[frame][band] > -40 || b[frame][band] > -40) {
                sum += std::abs(a[frame][band] - b[frame][band]);
                ++count;
            }
        }
    }
    return sum / count;
}

/// A frame long enough for a partial as low as `lowest` holds a dozen bins in the third of an
/// octave round it, which the test of a clear partial below needs; a frame twice as long reads the
/// octave under it. Shorter frames follow a note that holds only briefly.
struct Reading {
    std::ptrdiff_t length;
    double lowest;
};
constexpr Reading Readings[] = {{4096, 300}, {8192, 150}, {16384, 75}, {32768, 37.5}};

/// The clear partials of `length` samples centred on `middle`, from `lowest` up to twice as high
/// (or to the top, in the shortest frame), in cents above C4. A clear partial is a peak that
/// stands 15 dB over the middle of the spectrum a third of an octave round it, within 25 dB of
/// `top`, the loudest of the clip. Levels are those of a sine's amplitude, whatever the length.
std::vector<double> ClearPartials(const Samples& samples, std::ptrdiff_t middle,
                                  const Reading& reading, double& top) {
    const std::ptrdiff_t length = reading.length;
    std::vector<std::complex<double>> values(static_cast<std::size_t>(length));
    for (std::ptrdiff_t i = 0; i < length; ++i) {
        const std::ptrdiff_t at = middle - length / 2 + i;
        if (at >= 0 && at < std::ssize(samples)) {
            const double hann =
                0.5 - 0.5 * std::cos(2 * Pi * static_cast<double>(i) / static_cast<double>(length));
            values[static_cast<std::size_t>(i)] = samples[static_cast<std::size_t>(at)] * hann;
        }
    }
    FourierTransform(values);
    const double scale = 4.0 / static_cast<double>(length * length);
    std::vector<double> level(values.size() / 2);
    for (std::size_t bin = 0; bin < level.size(); ++bin) {
        level[bin] = 10 * std::log10(std::norm(values[bin]) * scale + 1e-20);
    }
    top = std::max(top, std::ranges::max(level));
    const double binHertz = AudioClip::SampleRate / static_cast<double>(length);
    const double highest = reading.lowest == Readings[0].lowest ? 1e9 : 2 * reading.lowest;
    std::vector<double> partials;
    for (std::size_t bin = 8; bin + 8 < level.size(); ++bin) {
        const double binAt = static_cast<double>(bin) * binHertz;
        if (level[bin] < top - 25 || binAt < reading.lowest * 0.97 || binAt >= highest * 1.03) {
            continue;
        }
        const auto end =
            std::min(static_cast<std::size_t>(static_cast<double>(bin) * 1.25), level.size());
        std::vector<double> around(level.begin() +
                                       static_cast<std::ptrdiff_t>(static_cast<double>(bin) * 0.8),
                                   level.begin() + static_cast<std::ptrdiff_t>(end));
        if (level[bin] < std::ranges::max(around) ||
            level[bin] - bake::Percentile(std::vector<float>(around.begin(), around.end()), 0.5) <
                15) {
            continue;
        }
        // Where the peak lies between bins, from a parabola through it and its neighbours.
        const double left = level[bin - 1];
        const double right = level[bin + 1];
        const double shift = 0.5 * (left - right) / (left - 2 * level[bin] + right);
        const double hertz = (static_cast<double>(bin) + shift) * binHertz;
        if (hertz >= reading.lowest && hertz < highest) {
            partials.push_back(1200 * std::log2(hertz / 261.6256));
        }
    }
    return partials;
}

/// How far each pitch that the clip holds lies from the nearest note of C major, in cents, by its
/// frequency. It is read every 46 ms, each octave in frames long enough for it, and a pitch is a
/// clear partial that the reading before found too, within 15 cents; a glide that passes through
/// is none.
std::map<int, double> OffKey(const Samples& samples) {
    constexpr std::ptrdiff_t Step = 2048;
    double top = -300;
    for (const Reading& reading : Readings) {
        for (std::ptrdiff_t middle = 0; middle < std::ssize(samples); middle += Step) {
            ClearPartials(samples, middle, reading, top);
        }
    }
    std::map<int, double> pitches;
    for (const Reading& reading : Readings) {
        std::vector<double> before;
        for (std::ptrdiff_t middle = 0; middle < std::ssize(samples) + Step; middle += Step) {
            const std::vector<double> now = ClearPartials(samples, middle, reading, top);
            for (const double cents : now) {
                if (std::ranges::none_of(before,
                                         [&](double c) { return std::abs(c - cents) < 15; })) {
                    continue;
                }
                double nearest = 1e9;
                for (int octave = -4; octave < 6; ++octave) {
                    for (const int step : {0, 2, 4, 5, 7, 9, 11}) {
                        const double off = cents - 100 * (octave * 12 + step);
                        nearest = std::abs(off) < std::abs(nearest) ? off : nearest;
                    }
                }
                const int hertz = RoundToInt(261.6256 * std::exp2(cents / 1200));
                if (!pitches.contains(hertz) || std::abs(nearest) > std::abs(pitches[hertz])) {
                    pitches[hertz] = nearest;
                }
            }
            before = now;
        }
    }
    return pitches;
}

/// Seconds until the sound stays 20 dB under its loudest 5 ms.
double RingTime(const Samples& samples) {
    constexpr std::size_t Step = AudioClip::SampleRate / 200;
    std::vector<double> energy;
    for (std::size_t start = 0; start < samples.size(); start += Step) {
        double sum = 0;
        for (std::size_t i = start; i < std::min(start + Step, samples.size()); ++i) {
            sum += samples[i] * samples[i];
        }
        energy.push_back(sum);
    }
    const double loudest = std::ranges::max(energy);
    std::size_t last = energy.size();
    while (last > 0 && energy[last - 1] < loudest / 100) {
        --last;
    }
    return static_cast<double>(last) * Step / AudioClip::SampleRate;
}

class SoundsTest : public EngineTest {
protected:
    static std::shared_ptr<AudioClip> Clip(const std::string& name) {
        return Resources::Load<AudioClip>("Audios/Sounds/" + name);
    }
};

TEST_F(SoundsTest, EveryClipIsHeardAtTheLevelItWasBakedForOnAPhoneToo) {
    // Played in the middle, one channel or two, the output gives what the bake measured.
    ASSERT_TRUE(Audio::OpenLoopback());
    for (const auto& clip : {Clip("Sword"), Resources::Load<AudioClip>("Audios/BGM/Theme")}) {
        SCOPED_TRACE(clip->Name());
        Audio::PlayAt(clip, {});
        RunFrames();
        const std::vector<float> heard = Audio::Capture(std::min(clip->Length(), 10.0f) + 0.5);
        EXPECT_NEAR(bake::Loudness(bake::Deinterleave(heard, 2), Speakers::Phone),
                    bake::Loudness(HeardChannelsOf(*clip), Speakers::Phone), 0.5f);
    }

    fmt::print("{:14} {:>9} {:>9} {:>9} {:>8} {:>9}\n", "clip", "LUFS", "phone -", "whole -",
               "> 5 kHz", "peak");
    for (const auto& clip : Resources::LoadAll<AudioClip>("Audios")) {
        SCOPED_TRACE(clip->Name());
        const auto heard = HeardChannelsOf(*clip);
        const float phone = bake::Loudness(heard, Speakers::Phone);
        const float lost = bake::Loudness(heard, Speakers::Full) - phone;
        const float lostOverAll =
            bake::MeanLoudness(heard, Speakers::Full) - bake::MeanLoudness(heard, Speakers::Phone);
        const double hiss = ShareAbove(heard[0], 5000);
        int peak = 0;
        for (const int sample : clip->samples) {
            peak = std::max(peak, std::abs(sample));
        }
        const double peakDecibels = 20 * std::log10(peak / 32767.0);
        fmt::print("{:14} {:9.1f} {:9.1f} {:9.1f} {:7.2f}% {:9.1f}\n", clip->Name(), phone, lost,
                   lostOverAll, 100 * hiss, peakDecibels);
        EXPECT_LT(lost, 3) << "what a phone cannot play, at its loudest";
        EXPECT_LT(lostOverAll, 3) << "what a phone cannot play, over the whole clip";
        EXPECT_LT(hiss, 0.02) << "a hiss";
        EXPECT_LT(peakDecibels, -1);
    }
}

TEST_F(SoundsTest, SoundsThatMeanDifferentThingsHaveVoicesOfTheirOwn) {
    const auto clips = Resources::LoadAll<AudioClip>("Audios/Sounds");
    std::map<std::string, std::vector<std::vector<double>>> voices;
    for (const auto& clip : clips) {
        voices[clip->Name()] = Voice(ChannelsOf(*clip)[0]);
    }
    // The swing and the fall; the hero back, a thing unlocked and a star won.
    for (const auto& [one, other] : {std::pair{"HeroAttack", "SoldierDeath"},
                                     {"Reborn", "Unlock"},
                                     {"Reborn", "Star"},
                                     {"Unlock", "Star"}}) {
        const double apart = Distance(voices.at(one), voices.at(other));
        fmt::print("{} and {}: {:.1f} dB apart\n", one, other, apart);
        EXPECT_GT(apart, 12) << one << " " << other;
    }
    std::tuple<double, std::string, std::string> nearest{1e9, "", ""};
    for (auto one = voices.begin(); one != voices.end(); ++one) {
        for (auto other = std::next(one); other != voices.end(); ++other) {
            const double apart = Distance(one->second, other->second);
            nearest = std::min(nearest, {apart, one->first, other->first});
            EXPECT_GT(apart, 6) << one->first << " " << other->first;
        }
    }
    const auto& [apart, one, other] = nearest;
    fmt::print("The nearest two, {} and {}: {:.1f} dB apart\n", one, other, apart);
}

TEST_F(SoundsTest, EveryPitchedClipKeepsToTheKeyOnEveryPlay) {
    // Noises, and glides that only pass through, have no pitch.
    int pitched = 0;
    for (const auto& clip : Resources::LoadAll<AudioClip>("Audios")) {
        SCOPED_TRACE(clip->Name());
        const std::map<int, double> pitches = OffKey(ChannelsOf(*clip)[0]);
        if (pitches.empty()) {
            fmt::print("{:14} no clear partial\n", clip->Name());
            continue;
        }
        ++pitched;
        double worst = 0;
        int worstHertz = 0;
        for (const auto& [hertz, cents] : pitches) {
            if (std::abs(cents) > std::abs(worst)) {
                worst = cents;
                worstHertz = hertz;
            }
            EXPECT_LT(std::abs(cents), 30) << hertz << " Hz";
        }
        fmt::print("{:14} spread {:4.1f}%, {:2} pitches, the furthest {:+3.0f} cents off the key, "
                   "at {} Hz\n",
                   clip->Name(), 100 * clip->pitchSpread, pitches.size(), worst, worstHertz);
        EXPECT_LE(clip->pitchSpread, 0.015f) << "each play stays within a quarter of a semitone";
    }
    EXPECT_GT(pitched, 10);
}

TEST_F(SoundsTest, TheSwordIsAShortClash) {
    const Samples samples = ChannelsOf(*Clip("Sword"))[0];
    fmt::print("Sword rings for {:.0f} ms\n", RingTime(samples) * 1000);
    EXPECT_LT(RingTime(samples), 0.08);
}

}  // namespace
}  // namespace dralm
