#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "services/bridge/IBrenvikAdInterface.h"

namespace dralm {

/// The event positions of one offer of a rewarded video.
struct BrenvikVideoPlace {
    std::string ClickPlace;
    std::string ShowPlace;
    std::string RewardPlace;
};

/// Counts launches and login days, and keeps the publisher's own adverts loaded. The game shows the
/// store channel's adverts (SDK) instead of these.
class BrenvikAdManager final : public Component {
public:
    static constexpr int RETRY_TIMES_COUNT = 2;

    static Ref<BrenvikAdManager> Instance();

    /// Acts once in a run.
    void Init();
    void Check2DaysLogin();
    Routine LoadAds();

    void LoadInterstitial(const std::string& interId);
    void ReloadInterstitial(const std::string& interId);
    bool IsReadyIntersitial(const std::string& interId);
    /// The callback hears of FAIL or CLOSE.
    void ShowInterstitial(const IntersitialCallback& callback, const std::string& interId,
                          const std::string& position);
    /// Without the check and the notice.
    void ShowInterOnly(const IntersitialCallback& callback, const std::string& interId,
                       const std::string& eventstr, const std::string& position);

    void LoadVideo();
    void ReloadVideo();
    bool IsReadyVideo();
    /// The callback hears of each status at most once.
    void ShowVideo(const VideoCallback& callback, const BrenvikVideoPlace& videoPlace);

    // Banners, native adverts and the splash are switched off in this game.
    void LoadBanner() {}
    void ReLoadBanner() {}
    void ShowBanner();
    void ForceReloadBanner();
    void HideBanner();
    void RemoveBanner();
    void LoadNative(float /*width*/, float /*height*/) {}
    void ShowNative(float /*x*/, float /*y*/, float /*w*/, float /*h*/) {}
    void HideNative(bool clean);
    void HideSplashAd() {}

    /// Counts one more advert. True once there have been as many as "Advrecovery" says.
    bool IncreateVideoAndIntersitialShowCount(bool video);

    /// All sound pauses while an advert is shown.
    void StopGame();
    void ContinueGame();

    static bool showInterTip();
    static int showInterCount();
    static void SetShowInterCount(int count);
    static int showPopCount();
    static void SetShowPopCount(int count);
    static int FirstShowPop();
    static void SetFirstShowPop(int value);

private:
    static constexpr int ReadyChecks = 2;

    void CountLaunch();
    void OnInterstitialNotReady(const std::string& interId);
    bool AcceptVideoStatus(BrenvikVideoStatus status);
    void OnVideoStatus(BrenvikVideoStatus status);

    static inline Ref<BrenvikAdManager> s_instance;

    bool m_initialized = false;
    IBrenvikAdInterface* brenvikAds = &Adverts();
    int m_intersRetryTimes = 0;
    int m_videoRetryTimes = 0;
    int boolInterReady = 0;                 // 1 after a load has succeeded, 0 after one has failed
    int boolInterReadyCheck = ReadyChecks;  // refusals to bear before loading again all the same
    std::array<bool, 7> callbackFlg{};      // by status: may still be reported for this video

    static IBrenvikAdInterface& Adverts();
};

}  // namespace dralm
