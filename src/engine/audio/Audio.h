// The sound output. A run is silent until one is opened.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace dralm::Audio {

/// Opens the machine's sound device for this run. False when there is none; what the sound library
/// prints about that meanwhile is dropped, unless ALSOFT_LOGLEVEL asks for its log.
bool OpenDevice();

/// Opens an output that plays nowhere, and whose mix is read with Capture.
bool OpenLoopback();
/// Mixes that much more of the loopback output: left and right samples in turn, full scale being 1.
std::vector<float> Capture(double seconds);

/// Scales the sounds that sources start from now on, except for those that ignore it. This is how
/// the player's settings reach the sources that are scattered over a scene.
void SetEffectLevel(float level);

/// Holds all sound until it is let go, whether or not the app goes to the background meanwhile.
void SetPaused(bool paused);
bool IsPaused();

/// Plays a clip once, at exactly that volume, at a point of the world.
void PlayAt(const std::shared_ptr<AudioClip>& clip, const Vec3& position, float volume = 1);

/// Raised for each sound that is started, heard or not, with its volume before any distance.
Event<const AudioClip&, float>& Started();

}  // namespace dralm::Audio
