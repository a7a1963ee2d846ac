#pragma once

#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace dralm {

class CommonTimer;
struct Storage_Advertise;

DRALM_ENUM(AdType, Rewarded = 0, Interstitial = 1, Banner = 2);

/// The pacing of adverts: a quiet time after the first start, an interval between interstitials,
/// and a count of rewarded videos that starts again every day. Times are stamps of the game clock.
class ObjAdvertise : public Tracked {
public:
    void LoadData(const Storage_Advertise& storage);
    void OnFirstEnterGame();
    void OnMorrowEnterGame();
    void OnEnterGame();

    void SetInterstitialAdData();
    void SetRewardAdData();
    /// Starts the countdown to midnight, unless it is running.
    void SetRewardAdRefreshTimer();
    void RefreshRewardAdCount();
    /// Seconds until midnight.
    int RemainTimeCanShowRewardAD() const;

    bool CheckIntersititalIsUnlock();
    bool NeedShowInterstital();
    bool CanShowRewardAd() const;
    bool CanShowAd(AdType adType);
    void OnAdShowed(AdType adType);

    int m_rewardAdCount = 0;
    int m_lastRefreshRewardADTime = 0;
    bool m_isInterstitalUnlock = false;
    int m_unlockInterstitalTime = 0;

private:
    void OnMidnight();

    int m_lastInterstitialShowedTime = 0;
    int m_nextInterstitialShowTime = 0;
    int m_interstitialShowInterval = 0;
    std::shared_ptr<CommonTimer> m_adRefreshTimer;
    int m_maxRewardAdCount = 0;
};

}  // namespace dralm
