// The game's one way to make the phone vibrate, behind the player's switch.
#pragma once

namespace dralm::VibrateHelper {

inline constexpr int UsualIntensity = 40;

bool IsVibrateOn();
/// Switching off also stops a running vibration.
void SetIsVibrateOn(bool on);

/// The duration is in seconds. Unless forced, a request that would cut a running vibration short
/// with one that is no longer is dropped.
void SetVibrator(float duration, bool force = true, int intensity = UsualIntensity);
void SetVibrator(float duration, int intensity);

}  // namespace dralm::VibrateHelper
