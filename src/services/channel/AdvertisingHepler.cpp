/*
 * Answers which kind of advert a scene uses and which account data belong to a platform. The
 * accounts are read from the settings, and ADPlatformBase fetches its own entry on construction.
 */
#include "services/channel/AdvertisingHepler.h"

#include <map>

#include "engine/platform/Settings.h"
#include "frame/log/Debugger.h"

namespace dralm {

AdType AdvertisingHepler::GetAdType(AdScene scene) {
    static const std::map<AdScene, AdType> SceneAdType{
        {AdScene::RewardAd, AdType::Rewarded},
        {AdScene::InterstitialAd, AdType::Interstitial},
    };
    // Scenes missing from the table count as rewarded: OfflineReward, Glimt_Ad and None all give
    // AdType::Rewarded.
    return SceneAdType.contains(scene) ? SceneAdType.at(scene) : AdType::Rewarded;
}

std::vector<AdPlatformData> AdvertisingHepler::SDKDatas() {
    // The values fill AdPlatformData by position: key, app id, rewarded id, interstitial id.
    return {{ADPlatform::Mediation, Settings::Text("mediation_app_key"),
             Settings::Text("mediation_app_id"), Settings::Text("mediation_reward_id"),
             Settings::Text("mediation_interstitial_id")}};
}

std::optional<AdPlatformData> AdvertisingHepler::GetPlatformData(ADPlatform platform) {
    for (const AdPlatformData& data : SDKDatas()) {
        if (data.m_platform == platform) {
            // Returns a copy, since the list being searched is a temporary that ends with the
            // loop.
            return data;
        }
    }
    return std::nullopt;
}

ADPlatformBase::ADPlatformBase(ADPlatform platform)
    : m_data(AdvertisingHepler::GetPlatformData(platform)) {
    // Construction still succeeds without an account; m_data stays empty and Platform gives None.
    if (!m_data) {
        Debugger::LogError("[pruv] 没有填充平台信息：{0}", platform);
    }
}

}  // namespace dralm
