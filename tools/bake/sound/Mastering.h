// What is done to a whole sound once its notes are mixed.
#pragma once

#include "bake/sound/Tone.h"

namespace dralm::bake {

/// Adds the echoes of a small hall, which make the sound longer. Each channel gets its own.
void AddReverb(Samples& samples, float amount, int channel);
/// Takes out what lies below that frequency, any constant offset included.
void CutBelow(Samples& samples, float hertz);
/// Folds what rings on past the end back onto the start, so that the seam cannot be heard.
void WrapRound(Samples& samples, std::size_t length);
/// Cuts or pads to that length, and fades out the end.
void EndAt(Samples& samples, std::size_t length);
/// Up to the last sample that can still be heard beside the loudest.
std::size_t AudibleLength(const Samples& samples);

float Peak(const Samples& samples);

}  // namespace dralm::bake
