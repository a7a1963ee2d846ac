/*
 * Offers the advert interface on top of the host bridge and holds the callbacks that wait for the
 * host's answers. Init has to run first, since it creates the bridge's host object and subscribes
 * to the messages. Requests then go out through _currAdSigle, and the on... methods turn what
 * comes back into a true or false for loads and a status for shows. The one shared object comes
 * from Instance.
 */
#pragma once

#include "services/bridge/BrenvikCurrentcyAdSingle.h"
#include "services/bridge/IBrenvikAdInterface.h"

namespace dralm {

/// Adverts from the publisher's SDK on the host: requests go out through its bridge, and the events
/// of BrenvikAdverManager come back as load and show callbacks.
class BrenvikSDKAdapter final : public IBrenvikAdInterface, public Tracked {
public:
    static BrenvikSDKAdapter& Instance();

    // Only forwards, so calling brenvikAndroidInit directly has the same effect.
    void Init() override { brenvikAndroidInit(); }
    void brenvikAndroidInit();
    void initBanner();
    void initInterstitial();
    void initReward();
    void initNative();

    void LoadBanner(AdLoadCallback callback) override;
    void LoadInterstitial(AdLoadCallback callback, const std::string& interId) override;
    void LoadVideo(AdLoadCallback callback) override;
    void LoadNative(AdLoadCallback callback, float width, float height) override;

    void ShowVideo(const std::string& eventPosition, VideoCallback callback) override;
    void ShowIntersitial(IntersitialCallback callback, const std::string& interId) override;
    void ShowBanner() override;
    void HideBanner() override { _currAdSigle.hideBanner(); }
    // Does the same as HideBanner: the banner is hidden on the host, and destroyBanner is not
    // called.
    void RemoveBanner() override { _currAdSigle.hideBanner(); }
    void ShowNative(float x, float y, float w, float h) override;
    void RemoveNative(bool /*clean*/) override { _currAdSigle.hideNative(); }
    void ShowCrossPromotion(const std::string& /*url*/, Action /*callback*/) override {}

    bool IsReadyVideo() override;
    bool IsReadyIntersitial(const std::string& interId) override;
    // A fixed answer that does not ask the host. The result of a banner request comes through the
    // callback given to LoadBanner.
    bool IsReadyBanner() override { return false; }
    bool IsReadyNative() override;

    void brenvikEventLog(const std::string& sort, const std::string& type,
                         const std::string& position, const std::string& extra) const;
    void ReceiveAttributionData(const std::string& json) const;
    // Gives read access to the bridge for host calls that the interface does not cover. Its
    // methods are const, so they can be called through this reference; replacing the bridge is
    // left to this class.
    const BrenvikCurrentcyAdSingle& Bridge() const { return _currAdSigle; }

    // The callbacks of the SDK's older versions, which call these instead of sending messages.
    void initSuccess() const;
    void initFail() const;

    void onAdLoad() const;
    void onAdLoadFail() const;
    void onAdAutoRefresh() const {}
    void onAdAutoRefreshFail() const {}
    void onAdClick() const {}
    void onAdClose() const {}
    void onAdImpress() const {}

    void onNativeBannerAdLoaded() const;
    void onNativeBannerAdLoadFail() const;
    void onNativeBannerAdImpressed() const {}
    void onNativeBannerAdClicked() const {}
    void onNativeBannerAdAutoRefresh() const {}
    void onNativeBannerAdAutoRefreshFailure() const {}
    void onNativeBannerAdCloseButtonClicked() const {}

    // Reached from the handler that Subscribe installs, and public so that it can also be called
    // directly. The callback stays stored, so a second call would answer the same caller again.
    void onInterstitialAdLoad() const { m_intersitialLoadCallback(true); }
    void onInterstitialAdLoadFail() const { m_intersitialLoadCallback(false); }
    void onInterstitialAdShow() const { m_intersitialShowCallback(BrenvikIntersitialStatus::SHOW); }
    void onInterstitialAdClose() const {
        m_intersitialShowCallback(BrenvikIntersitialStatus::CLOSE);
    }
    // Reports to the show callback. A failure to load goes to onInterstitialAdLoadFail and the
    // load callback instead.
    void onInterstitialAdFailedToShow() const {
        m_intersitialShowCallback(BrenvikIntersitialStatus::FAIL);
    }
    void onInterstitialAdClick() const {}
    void onInterstitialAdStartPlayingVideo() const {}
    void onInterstitialAdEndPlayingVideo() const {}
    void onInterstitialAdFailedToPlayVideo() const {}

    void onRewardedVideoAdLoaded() const { m_videoLoadCallback(true); }
    void onRewardedVideoAdLoadFail() const { m_videoLoadCallback(false); }
    // The first of the statuses for a video that plays; onRewardedVideoAdPlayClosed gives the
    // remaining two.
    void onRewardedVideoAdPlayStart() const { m_videoShowCallback(BrenvikVideoStatus::SHOW); }
    void onRewardedVideoAdPlayFail() const { m_videoShowCallback(BrenvikVideoStatus::FAIL); }
    void onRewardedVideoAdPlayClosed(bool isReward) const;
    void onRewardedVideoAdPlayEnd() const {}
    void onRewardedVideoAdPlayReward() const {}
    void onRewardedVideoAdPlayClicked() const {}

    void onNativeAdLoaded() const;
    void onNativeAdLoadFail() const;
    void onNativeAdImpressed() const {}
    void onNativeAdClicked() const {}
    void onNativeAdAutoRefresh() const {}
    void onNativeAdAutoRefreshFailure() const {}
    void onNativeAdCloseButtonClicked() const {}

private:
    // Part of the setup, run by brenvikAndroidInit between creating the bridge and the first host
    // call.
    void Subscribe();

    // Default-made at first, so it exists but has no host object until brenvikAndroidInit replaces
    // it.
    BrenvikCurrentcyAdSingle _currAdSigle;
    bool m_bannerLoaded = false;
    // Load and show callbacks are kept apart, so loading the next video while one is playing does
    // not disturb the callback waiting for the close.
    AdLoadCallback m_bannerLoadCallback;
    AdLoadCallback m_intersitialLoadCallback;
    AdLoadCallback m_videoLoadCallback;
    VideoCallback m_videoShowCallback;
    IntersitialCallback m_intersitialShowCallback;
};

}  // namespace dralm
