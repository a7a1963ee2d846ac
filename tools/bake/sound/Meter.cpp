/*
 * Measures loudness by filtering each channel to match the ear, squaring the samples and taking
 * the logarithm of their mean. Weigh does the filtering for both LoudnessOverTime, which slides a
 * window along the sound, and MeanLoudness, which takes the sound as a whole. Both add up the
 * energy of the channels instead of averaging it, so the same signal in two channels reads 3 dB
 * louder than in one.
 */
#include "bake/sound/Meter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace dralm::bake {
namespace {

constexpr double Rate = AudioClip::SampleRate;
constexpr std::size_t Hop = AudioClip::SampleRate / 10;
constexpr float Silence = -70;

/// Two poles and two zeros, the coefficients divided by the first pole's.
struct Biquad {
    Samples Apply(Samples samples) const {
        double in1 = 0;
        double in2 = 0;
        double out1 = 0;
        double out2 = 0;
        for (float& sample : samples) {
            const double out = b0 * sample + b1 * in1 + b2 * in2 - a1 * out1 - a2 * out2;
            // The history moves on before the sample is overwritten, and keeps the output in
            // double precision, so that rounding to float is not fed back.
            in2 = in1;
            in1 = sample;
            out2 = out1;
            out1 = out;
            sample = static_cast<float>(out);
        }
        return samples;
    }

    // The filters below fill these by position, so the order matters.
    double b0, b1, b2, a1, a2;
};

Biquad HighPassFilter(double hertz, double q) {
    const double w = 2 * std::numbers::pi * hertz / Rate;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    // The first three coefficients add up to 0, which is what removes a constant offset.
    return {(1 + std::cos(w)) / 2 / a0, -(1 + std::cos(w)) / a0, (1 + std::cos(w)) / 2 / a0,
            -2 * std::cos(w) / a0, (1 - alpha) / a0};
}

/// The ear's greater sensitivity to the upper half of the range: +4 dB above about 1.7 kHz.
Biquad Presence() {
    // The square of this is the gain far above the corner: 10^(4/20), about 1.58. Far below it the
    // gain is 1.
    const double a = std::pow(10, 4.0 / 40);
    const double w = 2 * std::numbers::pi * 1681.97 / Rate;
    const double alpha = std::sin(w) / (2 * 0.70718);
    const double c = std::cos(w);
    const double root = 2 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + root;
    return {a * ((a + 1) + (a - 1) * c + root) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - root) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - root) / a0};
}

}  // namespace

Samples HighPass(Samples samples, double hertz) {
    // This q gives the flattest response, without a bump, and 3 dB less at the given frequency.
    return HighPassFilter(hertz, std::numbers::sqrt2 / 2).Apply(std::move(samples));
}

Samples Weigh(Samples samples, Speakers speakers) {
    samples = HighPassFilter(38.14, 0.5003).Apply(Presence().Apply(std::move(samples)));
    return speakers == Speakers::Phone ? HighPass(std::move(samples), 400) : samples;
}

std::vector<float> LoudnessOverTime(const std::vector<Samples>& channels, Speakers speakers,
                                    double seconds) {
    const auto window = static_cast<std::size_t>(std::lround(seconds * Rate));
    std::size_t length = 0;
    std::vector<double> energy;  // summed over the channels, sample by sample
    for (const Samples& channel : channels) {
        const Samples weighed = Weigh(channel, speakers);
        energy.resize(std::max(energy.size(), weighed.size()));
        for (std::size_t i = 0; i < weighed.size(); ++i) {
            energy[i] += static_cast<double>(weighed[i]) * weighed[i];
        }
        length = std::max(length, weighed.size());
    }
    // Running sums, with sums[i] covering the samples before i, so that a window of any length
    // costs one subtraction.
    std::vector<double> sums(length + 1);
    for (std::size_t i = 0; i < length; ++i) {
        sums[i + 1] = sums[i] + energy[i];
    }
    std::vector<float> loudness;
    // The first window is measured even if the sound is shorter, so the result is never empty,
    // which Loudness relies on. One second gives 7 windows of 0.4 seconds.
    for (std::size_t start = 0; start == 0 || start + window <= length; start += Hop) {
        const double sum = sums[std::min(start + window, length)] - sums[start];
        // Divided by the full window even when the sound fills only part of it: 0.2 seconds in a
        // window of 0.4 read 3 dB lower. The floor keeps the logarithm finite in silence.
        const double mean = std::max(sum / static_cast<double>(window), 1e-12);
        loudness.push_back(std::max(static_cast<float>(-0.691 + 10 * std::log10(mean)), Silence));
    }
    return loudness;
}

float Loudness(const std::vector<Samples>& channels, Speakers speakers) {
    return std::ranges::max(LoudnessOverTime(channels, speakers));
}

float MeanLoudness(const std::vector<Samples>& channels, Speakers speakers) {
    double sum = 0;
    // Starts at 1 so that an empty sound does not divide by zero.
    std::size_t length = 1;
    for (const Samples& channel : channels) {
        for (const float sample : Weigh(channel, speakers)) {
            sum += static_cast<double>(sample) * sample;
        }
        length = std::max(length, channel.size());
    }
    const double mean = std::max(sum / static_cast<double>(length), 1e-12);
    return std::max(static_cast<float>(-0.691 + 10 * std::log10(mean)), Silence);
}

std::vector<Samples> Deinterleave(const std::vector<float>& samples, int channels) {
    std::vector<Samples> split(static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // When the samples do not divide evenly, the first channels get one more: 5 samples in 2
        // channels give 3 and 2.
        split[i % split.size()].push_back(samples[i]);
    }
    return split;
}

float Percentile(std::vector<float> values, double fraction) {
    if (values.empty()) {
        return Silence;
    }
    // For 10 values, a fraction of 0.5 picks index 5, the sixth smallest; 1 would point past the
    // end and is held at 9.
    const auto at = static_cast<std::ptrdiff_t>(
        std::min(fraction * static_cast<double>(values.size()), values.size() - 1.0));
    std::ranges::nth_element(values, values.begin() + at);
    return values[static_cast<std::size_t>(at)];
}

}  // namespace dralm::bake
