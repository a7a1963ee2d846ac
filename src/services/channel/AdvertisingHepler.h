// The advert platforms, and the game's accounts with them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "progress/player/ObjAdvertise.h"

namespace dralm {

DRALM_ENUM(AdScene, None, RewardAd, InterstitialAd, Glimt_Ad, OfflineReward);
DRALM_ENUM(ADPlatform, None, FirstNetwork, SecondNetwork, Mediation);

struct AdPlatformData {
    ADPlatform m_platform{};
    std::string m_appKey;
    std::string m_appID;
    std::string m_rewardAdID;
    std::string m_interstitialAdID;
};

namespace AdvertisingHepler {

AdType GetAdType(AdScene scene);
std::vector<AdPlatformData> SDKDatas();
std::optional<AdPlatformData> GetPlatformData(ADPlatform platform);

}  // namespace AdvertisingHepler

/// The base for a class that talks to one platform.
class ADPlatformBase {
public:
    virtual ~ADPlatformBase() = default;

    /// None when the game has no account with the platform.
    ADPlatform Platform() const { return m_data ? m_data->m_platform : ADPlatform::None; }

protected:
    explicit ADPlatformBase(ADPlatform platform);

    std::optional<AdPlatformData> m_data;
};

}  // namespace dralm
