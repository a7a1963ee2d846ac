#pragma once

#include "services/utilities/BrenvikSingleGlimtBehaviour.h"
#include "services/utilities/StaticOnlineParams.h"

namespace dralm {

/// Counts the publisher's adverts as they are shown, and reports each milestone once.
class BVADEvent final : public BrenvikSingleGlimtBehaviour<BVADEvent> {
public:
    static constexpr BrenvikOnlineParam Advrecovery = StaticOnlineParams::Advrecovery;
    // These two count only within the first 24 hours.
    static constexpr BrenvikOnlineParam InterAndVideo24{"InterAndVideo24", "10"};
    static constexpr BrenvikOnlineParam Video24{"Video24", "10"};

    /// Videos and interstitials together. The asker's name goes into the log.
    static bool HaveShownAsManyAs(const BrenvikOnlineParam& limit, const std::string& asker);

    void ShowVideoEvent();
    void ShowInterstitialEvent();
    /// Whether that milestone is reached and not yet reported. It counts nothing.
    bool IncreateVideoAndIntersitialShowCount(const BrenvikOnlineParam& onlineCount);

private:
    void CountShow(const std::string& counter, const std::string& eventToken);
};

}  // namespace dralm
