// How loud a sound is to a listener: the figures that recipes give and the tests check.
#pragma once

#include "bake/sound/Tone.h"

namespace dralm::bake {

/// Full-range speakers, or a phone's, which play nothing much below 400 hertz.
enum class Speakers { Full, Phone };

/// Weighs a channel as the ear hears it from those speakers.
Samples Weigh(Samples samples, Speakers speakers);
/// A second-order high-pass at that frequency.
Samples HighPass(Samples samples, double hertz);

/// The loudness, in LUFS, of each 400 ms (or that many seconds) from the start, a tenth of a
/// second apart, of all the channels together. Silence reads as -70. A sound that is shorter is
/// measured in one window.
std::vector<float> LoudnessOverTime(const std::vector<Samples>& channels, Speakers speakers,
                                    double seconds = 0.4);
/// Of the loudest 400 ms.
float Loudness(const std::vector<Samples>& channels, Speakers speakers);
/// Of the whole sound, its silences included.
float MeanLoudness(const std::vector<Samples>& channels, Speakers speakers);

/// The channels of interleaved samples.
std::vector<Samples> Deinterleave(const std::vector<float>& samples, int channels);
/// The value below which that fraction of the values lies.
float Percentile(std::vector<float> values, double fraction);

}  // namespace dralm::bake
