/*
 * Connects the game's advert requests to the host and brings the results back. brenvikAndroidInit
 * builds the bridge, subscribes to the host's messages and then sets up the four kinds of advert.
 * After that, a load or show request stores its callback and calls the bridge; the answer arrives
 * later as an AdverEvent, whose handler runs the stored callback. Each kind has one callback slot
 * per purpose, so an answer goes to the latest request.
 */
#include "services/bridge/BrenvikSDKAdapter.h"

#include "engine/core/Format.h"
#include "frame/root/Singleton.h"
#include "services/bridge/BrenvikAdverManager.h"
#include "services/utilities/BrenvikUtils.h"
#include "services/utilities/LogTool.h"

namespace dralm {
namespace {

/// The host chooses the advert units itself.
constexpr const char* AnyUnit = "";

}  // namespace

BrenvikSDKAdapter& BrenvikSDKAdapter::Instance() {
    return Singleton<BrenvikSDKAdapter>::Instance();
}

void BrenvikSDKAdapter::brenvikAndroidInit() {
    // Until this assignment the bridge holds no host object: requests do nothing and readiness
    // questions give false.
    _currAdSigle = BrenvikCurrentcyAdSingle(BrenvikCurrentcyAdSingle::ClassName);
    // Must come before the first call to the host. The first use of On finds or makes the object
    // that receives the messages, and an answer sent during init would otherwise meet no handler.
    Subscribe();
    _currAdSigle.init("", "0", AnyUnit);
    initBanner();
    initInterstitial();
    initReward();
    initNative();
    Log::Error("android end");
}

void BrenvikSDKAdapter::Subscribe() {
    using enum AdverEvent;
    using Message = const std::string&;
    // The handlers capture this adapter, so it is passed to Add with each of them.
    const auto on = [this](AdverEvent event, auto handler) {
        BrenvikAdverManager::On(event).Add(this, handler);
    };

    on(onSetBannerListener_onAdLoaded, [this](Message message) {
        m_bannerLoaded = true;
        m_bannerLoadCallback(true);
        Log::Info("onSetBannerListener_onAdLoaded: " + message);
    });
    // A failure runs the same callback as a success, with false in place of true, so the caller of
    // LoadBanner needs only one function for both.
    on(onSetBannerListener_onAdFailedToLoad, [this](Message message) {
        Log::Info("brenvik intersitial onSetBannerListener_onAdFailedToLoad: " + message);
        m_bannerLoadCallback(false);
    });

    on(onSetInterstitialListener_onAdLoaded, [this](Message) {
        Log::Info("brenvik intersitial onInterstitialAdLoad");
        onInterstitialAdLoad();
    });
    // Opening and closing report to the callback of ShowIntersitial, while the loaded and
    // failed-to-load messages report to that of LoadInterstitial.
    on(onSetInterstitialListener_onAdOpened, [this](Message) {
        Log::Info("brenvik intersitial  callback onInterstitialAdShow :");
        onInterstitialAdShow();
    });
    on(onSetInterstitialListener_onAdClosed, [this](Message) {
        Log::Info("brenvik intersitial onInterstitialAdClose :");
        onInterstitialAdClose();
    });
    on(onSetInterstitialListener_onAdFailedToLoad, [this](Message message) {
        Log::Info("brenvik intersitial onInterstitialAdLoadFail " + message);
        onInterstitialAdLoadFail();
    });

    on(onSetRewardListener_onRewardedVideoAdLoaded, [this](Message) {
        Log::Info("brenvik rewardvideo onRewardedVideoAdLoaded------");
        onRewardedVideoAdLoaded();
    });
    on(onSetRewardListener_onRewardedVideoStarted, [this](Message) {
        Log::Info("brenvik rewardvideo onSetRewardListener_onRewardedVideoAdStarted------");
        onRewardedVideoAdPlayStart();
    });
    on(onSetRewardListener_onRewardedVideoAdClosed, [this](Message message) {
        Log::Info("brenvik rewardvideo onRewardedVideoAdPlayClosed------");
        // Only the exact text "1" counts as a reward. "0", "true" or an empty text would all end
        // in CANCEL.
        onRewardedVideoAdPlayClosed(message == "1");
    });
    on(onSetRewardListener_onRewardedVideoAdFailedToLoad, [this](Message message) {
        Log::Info("brenvik rewardvideo onRewardedVideoAdLoadFail------" + message);
        onRewardedVideoAdLoadFail();
    });

    on(onSetNativeListener_onAdLoaded, [this](Message) { onNativeAdLoaded(); });
    on(onSetNativeListener_onAdFailedToLoad, [this](Message) { onNativeAdLoadFail(); });
    // The message is the only argument, so the function can be the handler itself, without a
    // lambda around it.
    on(onReceiveExtraData, &BrenvikUtils::SetExtraData);
}

void BrenvikSDKAdapter::initBanner() {
    _currAdSigle.initBanner(AnyUnit, 0);
    _currAdSigle.setBannerListener(AnyUnit);
}

void BrenvikSDKAdapter::initInterstitial() {
    _currAdSigle.initInterstitial(AnyUnit);
    _currAdSigle.setInterstitialListener(AnyUnit);
}

void BrenvikSDKAdapter::initReward() {
    _currAdSigle.initReward(AnyUnit);
    _currAdSigle.setRewardListener(AnyUnit);
}

void BrenvikSDKAdapter::initNative() {
    _currAdSigle.initNative(AnyUnit);
    _currAdSigle.setNativeListener(AnyUnit);
}

// The callback is stored before the request goes out; in the other order, an answer that came at
// once would reach the previous caller.
void BrenvikSDKAdapter::LoadBanner(AdLoadCallback callback) {
    m_bannerLoadCallback = std::move(callback);
    _currAdSigle.loadBanner(0, AnyUnit, "0");
}

// The id plays no part: requests with different ids share the same slot and the same host call, so
// a second one replaces the first even if its id differs.
void BrenvikSDKAdapter::LoadInterstitial(AdLoadCallback callback, const std::string& /*interId*/) {
    m_intersitialLoadCallback = std::move(callback);
    Log::Info("brenvik load Interstitial");
    _currAdSigle.loadInterstitial(AnyUnit);
}

void BrenvikSDKAdapter::LoadVideo(AdLoadCallback callback) {
    m_videoLoadCallback = std::move(callback);
    Log::Info("brenvik load rewardvideo");
    _currAdSigle.loadReward(AnyUnit);
}

void BrenvikSDKAdapter::LoadNative(AdLoadCallback /*callback*/, float /*width*/, float /*height*/) {
    _currAdSigle.loadNative(AnyUnit);
}

// The callback hears more than once about one video: SHOW at the start, CLOSE at the end, then
// SUCCESS or CANCEL. It therefore stays stored after being called, until the next ShowVideo
// replaces it.
void BrenvikSDKAdapter::ShowVideo(const std::string& eventPosition, VideoCallback callback) {
    m_videoShowCallback = std::move(callback);
    Log::Info("brenvik showReward");
    _currAdSigle.showReward(AnyUnit, eventPosition);
}

// The callback gets SHOW when the advert opens and CLOSE when it closes, so it too must bear
// repeated calls.
void BrenvikSDKAdapter::ShowIntersitial(IntersitialCallback callback,
                                        const std::string& /*interId*/) {
    m_intersitialShowCallback = std::move(callback);
    _currAdSigle.showInterstitial(AnyUnit);
}

void BrenvikSDKAdapter::ShowBanner() {
    LogTool::DebugLog("brenvik show banner");
    _currAdSigle.showBanner(AnyUnit);
}

void BrenvikSDKAdapter::ShowNative(float x, float y, float w, float h) {
    LogTool::DebugLog(Format("shownative  x={0} y={1} w={2} h={3}", x, y, w, h));
    _currAdSigle.showNative(AnyUnit, x, y, w, h);
}

// Asks the host afresh each time and keeps no answer. Before brenvikAndroidInit the result is
// false.
bool BrenvikSDKAdapter::IsReadyVideo() {
    Log::Info("brenvik IsReadyVideo");
    return _currAdSigle.isReady(AnyUnit);
}

bool BrenvikSDKAdapter::IsReadyIntersitial(const std::string& /*interId*/) {
    return _currAdSigle.isReadyInterstitial(AnyUnit);
}

bool BrenvikSDKAdapter::IsReadyNative() {
    return _currAdSigle.isReadyNative(AnyUnit);
}

// The bridge would drop the call silently if it had no host object, so the check is here to leave
// a trace in the log. That is the case before brenvikAndroidInit, and on a host without the class.
void BrenvikSDKAdapter::brenvikEventLog(const std::string& sort, const std::string& type,
                                        const std::string& position,
                                        const std::string& extra) const {
    if (_currAdSigle.Exists()) {
        _currAdSigle.brenvikEventLog(sort, type, position, extra);
    } else {
        Log::Info("Error:_currAdSigle==null 无法上报打点");
    }
}

// Data passed in while there is no host object is not kept for later, so the caller has to send it
// again after the setup.
void BrenvikSDKAdapter::ReceiveAttributionData(const std::string& json) const {
    if (_currAdSigle.Exists()) {
        _currAdSigle.ReceiveAttributionData(json);
    } else {
        Log::Info("Error:_currAdSigle==null 无法传递归因数据");
    }
}

void BrenvikSDKAdapter::initSuccess() const {
    LogTool::DebugLog("brenvik init succ!");
}

void BrenvikSDKAdapter::initFail() const {
    LogTool::DebugLog("brenvik init failed!");
}

void BrenvikSDKAdapter::onAdLoad() const {
    LogTool::DebugLog("brenvik banner  load succ!");
}

void BrenvikSDKAdapter::onAdLoadFail() const {
    LogTool::DebugLog("brenvik banner  load failed!");
}

void BrenvikSDKAdapter::onNativeBannerAdLoaded() const {
    LogTool::DebugLog("brenvik native banner  load succ!");
}

void BrenvikSDKAdapter::onNativeBannerAdLoadFail() const {
    LogTool::DebugLog("brenvik native banner  load failed!");
}

void BrenvikSDKAdapter::onRewardedVideoAdPlayClosed(bool isReward) const {
    // A copy, since whoever hears of the close may already ask for the next video.
    const VideoCallback callback = m_videoShowCallback;
    // The close is reported before the result, so a listener that pays out must wait for the
    // second call. The message "1" gives CLOSE then SUCCESS; any other gives CLOSE then CANCEL.
    callback(BrenvikVideoStatus::CLOSE);
    Log::Info(Format("brenvik rewardvideo onRewardedVideoAdLoaded {0} ------",
                     isReward ? "success" : "cancel"));
    callback(isReward ? BrenvikVideoStatus::SUCCESS : BrenvikVideoStatus::CANCEL);
}

void BrenvikSDKAdapter::onNativeAdLoaded() const {
    LogTool::DebugLog("brenvik native  load succ!");
}

void BrenvikSDKAdapter::onNativeAdLoadFail() const {
    LogTool::DebugLog("brenvik native  load failed!");
}

}  // namespace dralm
