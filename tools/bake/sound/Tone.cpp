/*
 * Renders one note of a tone sample by sample. Play fixes the duration, then adds the moving
 * frequency to a running phase, makes the raw wave from it and multiplies that by the envelope.
 * Saw and the noise waves pass through filters that live as long as the note, so notes affect each
 * other only through the random source they share.
 */
#include "bake/sound/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace dralm::bake {
namespace {

constexpr double Rate = AudioClip::SampleRate;
constexpr double Turn = 2 * std::numbers::pi;
constexpr double HighestPitch = 16000;

/// A two-pole filter that stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double low;
        double band;
    };

    // Must run once per sample and in order, since the two members carry the signal's past.
    // `resonance` is a divisor. The frequency cap keeps the tangent finite as long as Rate is
    // above 32000.
    Output Step(double input, double frequency, double resonance) {
        const double g = std::tan(Turn / 2 * std::min(frequency, HighestPitch) / Rate);
        const double band = (m_band + g * (input - m_low)) / (1 + g * (g + 1 / resonance));
        const double low = m_low + g * band;
        m_band = 2 * band - m_band;
        m_low = 2 * low - m_low;
        return {low, band / resonance};
    }

private:
    double m_band = 0;
    double m_low = 0;
};

/// The jump is rounded over two samples, or its overtones would fold back as whistles.
double SawAt(double phase, double step) {
    const double sinceJump = phase / step;
    const double toJump = (1 - phase) / step;
    return 2 * phase - 1 + (sinceJump < 1 ? std::pow(1 - sinceJump, 2) : 0) -
           (toJump < 1 ? std::pow(1 - toJump, 2) : 0);
}

/// From 1 down to a thousandth in that many seconds; 0 seconds stand for never.
double Dying(double time, double seconds) {
    return seconds > 0 ? std::exp(-6.9 * time / seconds) : 1;
}

double Smooth(double fraction) {
    return 0.5 - 0.5 * std::cos(Turn / 2 * std::clamp(fraction, 0.0, 1.0));
}

}  // namespace

void Tone::Describe(Fields& fields) {
    fields("wave", wave);
    fields("ratio", ratio);
    fields("gain", gain);
    fields("attack", attack);
    fields("decay", decay);
    fields("release", release);
    fields("glide", glide);
    fields("glideTime", glideTime);
    fields("vibrato", vibrato);
    fields("tremolo", tremolo);
    fields("fm", fm);
    fields("brightness", brightness);
    fields("resonance", resonance);
    fields("sparks", sparks);
}

Samples Tone::Play(float pitch, float held, RandomSource& random) const {
    if (std::min({ratio, attack, release, glide, brightness, resonance, sparks}) <= 0) {
        throw std::invalid_argument("ratio, attack, release, glide, brightness, resonance and "
                                    "sparks must be above 0");
    }
    // A tone with a decay ignores how long it is held: attack 0.003 and decay 0.5 last 0.503
    // seconds and fade over the last 0.05. Otherwise the release follows the held time.
    const double length = decay > 0 ? attack + decay : held + release;
    const double fadeOut = decay > 0 ? decay / 10 : release;
    Samples samples(static_cast<std::size_t>(length * Rate));
    Filter filter;
    Filter secondFilter;
    double turns = 0;
    double spark = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / Rate;
        const double glided = std::min(time / (glideTime > 0 ? glideTime : length), 1.0);
        // A glide of 2 ends an octave up and stands at a factor of 1.41 halfway.
        const double frequency = pitch * ratio * std::pow(glide, glided) *
                                 (1 + vibrato.y * std::sin(Turn * vibrato.x * time));
        // Summing the phase keeps the wave unbroken while the frequency moves; time * frequency
        // would make it jump.
        turns += frequency / Rate;

        double value = 0;
        if (wave == Wave::Sine) {
            const double bend = fm.y * Dying(time, fm.z) * std::sin(Turn * turns * fm.x);
            value = frequency < HighestPitch ? std::sin(Turn * turns + bend) : 0;
        } else if (wave == Wave::Saw) {
            const double saw = SawAt(turns - std::floor(turns), frequency / Rate);
            value = filter.Step(saw, frequency * brightness, resonance).low;
        } else {
            // A spark starts with a chance of sparks / Rate per sample, and its strength then
            // halves about every 99 samples. Noise makes the same draws without using the spark,
            // so skipping them there would change its samples.
            spark = random.Value() < sparks / Rate ? random.Range(0.5f, 2.0f) : spark * 0.993;
            const double noise = random.Range(-1.0f, 1.0f) * (wave == Wave::Crackle ? spark : 1);
            // A narrow band holds less of the noise; this keeps it about as strong as a sine.
            const double makeUp = std::sqrt(Rate * resonance / frequency) * 0.7;
            const double band = filter.Step(noise, frequency, resonance).band;
            value = secondFilter.Step(band, frequency * 2, 0.7).low * makeUp;
        }

        // The clamp in Smooth holds the attack at 1 once it is over, which is when the decay
        // begins. The tremolo starts at full strength and dips to 1 - tremolo.y.
        const double envelope = Smooth(time / attack) * Dying(std::max(time - attack, 0.0), decay) *
                                Smooth((length - time) / fadeOut) *
                                (1 - tremolo.y * (0.5 - 0.5 * std::cos(Turn * tremolo.x * time)));
        samples[i] = static_cast<float>(value * envelope * gain);
    }
    return samples;
}

}  // namespace dralm::bake
