/*
 * Works in place on the samples of one channel: adds a reverb, filters the bass out, and fits the
 * sound to a length. AddReverb sends a filtered copy through eight parallel echoes, then through
 * three diffusers in a row, and mixes the result back in.
 */
#include "bake/sound/Mastering.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace dralm::bake {
namespace {

constexpr std::size_t Rate = AudioClip::SampleRate;
constexpr float ReverbSeconds = 1.5f;

/// One wall of the hall: an echo that repeats, duller each time.
void AddEcho(const Samples& dry, Samples& wet, std::size_t delay) {
    // Chosen so that the echoes fall to a thousandth, or by 60 dB, in ReverbSeconds: a delay of
    // 0.03 seconds gives about 0.87 a round.
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / Rate / ReverbSeconds);
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        // The line is a ring buffer: the slot holds what was written one delay ago, and must be
        // read before it is overwritten.
        float& slot = line[i % delay];
        wet[i] += slot;
        dulled += (slot - dulled) * 0.6f;
        slot = dry[i] + dulled * feedback;
    }
}

/// Smears echoes in time without colouring them.
void Diffuse(Samples& samples, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = samples[i] + slot * 0.6f;
        samples[i] = slot - fed * 0.6f;
        slot = fed;
    }
}

}  // namespace

void AddReverb(Samples& samples, float amount, int channel) {
    // Makes room for the echoes to ring out after the last note.
    samples.resize(samples.size() + static_cast<std::size_t>(ReverbSeconds * Rate));
    Samples sent = samples;
    CutBelow(sent, 200);  // echoes of the bass only muddy it
    Samples wet(samples.size());
    for (const int delay : {1087, 1229, 1361, 1499, 1637, 1783, 1931, 2087}) {
        // The channel shifts the delays, 1087 becoming 1118 for channel 1, so that the channels
        // echo differently.
        AddEcho(sent, wet, delay + channel * 31);
    }
    for (const int delay : {593, 401, 211}) {
        Diffuse(wet, delay + channel * 13);
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] += wet[i] * amount / 5;
    }
}

void CutBelow(Samples& samples, float hertz) {
    const double rate = 1 - std::exp(-2 * Pi * hertz / Rate);
    double low = 0;
    for (float& sample : samples) {
        low += (sample - low) * rate;
        sample -= static_cast<float>(low);
    }
}

void WrapRound(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) {
        // The length must be above 0. With a length of 100, sample 250 lands on 50.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

void EndAt(Samples& samples, std::size_t length) {
    samples.resize(length);
    const std::size_t fade = length / 8;
    for (std::size_t i = 0; i < fade; ++i) {
        samples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

std::size_t AudibleLength(const Samples& samples) {
    const float faintest = Peak(samples) / 300;
    std::size_t length = samples.size();
    // With "<=" a silent sound, whose limit is 0, comes out as length 0.
    while (length > 0 && std::abs(samples[length - 1]) <= faintest) {
        --length;
    }
    return length;
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

}  // namespace dralm::bake
