// The game's one entry to the publisher's services.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "services/BrenvikEvent.h"

namespace dralm::BrenvikInterface {

inline void Init() {}

/// Game time stands still until the result: true for a watched video, false for one broken off.
/// When no video is ready the player is told so and `callBack` is never called.
void ShowRewardVideo(const Callback<void(bool)>& callBack, const std::string& position);

/// Calls back at once, with game time running. Interstitials come with the windows, not from here.
void ShowInterstitial(const Action& callback, const std::string& position);

/// Writes the report to the log; nothing is sent anywhere.
void BrenvikEvent(const std::string& sort, const std::string& type, const std::string& position);

}  // namespace dralm::BrenvikInterface
