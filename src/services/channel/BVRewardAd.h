#pragma once

#include "services/utilities/BrenvikSingleGlimtBehaviour.h"

namespace dralm {

/// Turns the game's wish for a rewarded video into a request to the store channel.
class BVRewardAd final : public BrenvikSingleGlimtBehaviour<BVRewardAd> {
public:
    /// False when no video was ready.
    bool ShowRV(const std::string& position, Action success, Action not_success, int showPop);
};

}  // namespace dralm
