/*
 * Loads and shows interstitials and reward videos through the advert interface, and counts
 * launches and login days when it starts. Init does the counting, then starts the interface and
 * preloads both kinds. A show checks readiness first: a ready advert pauses the audio, is counted
 * through BVADEvent and is followed by a new load when it ends, while an unready one tells the
 * caller and may trigger a load. Status callbacks drive everything after the request, with videos
 * passing an extra gate against repeats.
 */
#include "services/publisher/BrenvikAdManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "progress/player/Saturating.h"
#include "services/bridge/BrenvikSDKAdapter.h"
#include "services/publisher/BVADEvent.h"
#include "services/publisher/BrenvikAnalyticsManager.h"
#include "services/utilities/BrenvikUtils.h"
#include "services/utilities/CryptoPrefs.h"
#include "services/utilities/Device.h"
#include "services/utilities/LogTool.h"
#include "services/utilities/StaticStringsPrefs.h"
#include "services/views/InterTipPopupView.h"
#include "services/views/PopLoadingView.h"

namespace dralm {
namespace {

namespace Keys = StaticStringsPrefs;
using LogTool::DebugLog;

constexpr int MostLaunchesCounted = 4;
constexpr float SecondsBetweenPreloads = 2;

/// False when the attempts have run out, which makes them whole for the next time.
bool TakeAttempt(int& retryTimes) {
    // Starting from 2, the calls give true, true and false, and the third puts the full count
    // back.
    if (--retryTimes >= 0) {
        return true;
    }
    retryTimes = BrenvikAdManager::RETRY_TIMES_COUNT;
    return false;
}

}  // namespace

DRALM_COMPONENT(BrenvikAdManager);

Ref<BrenvikAdManager> BrenvikAdManager::Instance() {
    FindOrCreateLasting(s_instance, "", LogKind::Error,
                        "A [BrenvikAdManager] object already exists in this scene - you should "
                        "never have more than one per scene!");
    return s_instance;
}

IBrenvikAdInterface& BrenvikAdManager::Adverts() {
    return BrenvikSDKAdapter::Instance();
}

void BrenvikAdManager::Init() {
    DebugLog("!!!!init");
    // Marked before the work starts, so later calls do nothing: launches are not counted twice and
    // the adverts are not started again.
    if (std::exchange(m_initialized, true)) {
        return;
    }
    CountLaunch();
    Check2DaysLogin();
    BrenvikUtils::SaveFirstLoginTime();
    // The counting above changes the preferences without saving them, so one save here covers it
    // all.
    CryptoPrefs::Save();
    brenvikAds->Init();
    StartRoutine(LoadAds());
}

void BrenvikAdManager::CountLaunch() {
    const int launchCount = CryptoPrefs::GetInt(Keys::LAUNCH_COUNT);
    Log::Info(Format("!!! launchCount = {0}", launchCount));
    // The stored count goes 1, 2, 3, 4 and stays there, so 4 stands for four launches or more.
    if (launchCount < MostLaunchesCounted) {
        CryptoPrefs::Increase(Keys::LAUNCH_COUNT);
    }
}

void BrenvikAdManager::Check2DaysLogin() {
    const int today = Time::LocalNow().DayOfYear();
    const std::string todayKey = ToText(today);
    DebugLog("todayKey : " + todayKey);
    // Each day has its own flag, keyed by its number in the year, so the rest runs on the first
    // start of a day only.
    if (CryptoPrefs::GetInt(todayKey) != 0) {
        return;
    }
    DebugLog("今天为首次登陆");
    BrenvikUtils::SetCrossTodayPopFlg(0);
    CryptoPrefs::SetInt(todayKey, 1);

    const std::string lastDay = ToText(today - 1);
    DebugLog("lastDay : " + lastDay);
    // Tested before LoginCount is raised, so 1 means exactly one earlier login day. A first login
    // on day 45 and the next on day 46 reports; a next login on day 47 finds no flag for 46, and
    // LoginCount then moves to 2, which closes the chance.
    if (CryptoPrefs::GetInt(Keys::LoginCount) == 1 && CryptoPrefs::GetInt(lastDay) == 1) {
        DebugLog("次日启动：之前没有上报过，符合条件。可以上报");
        BrenvikAnalyticsManager::Instance()->AttributionLogEventToken(AttributionTokens::SecondDay);
    }
    DebugLog("本地保存登陆天数+1");
    CryptoPrefs::Increase(Keys::LoginCount);
}

Routine BrenvikAdManager::LoadAds() {
    DebugLog("Brenvik:初始化插屏");
    LoadInterstitial("");
    // Spaces the two preloads two seconds apart instead of asking for both at once.
    co_await WaitSeconds(SecondsBetweenPreloads);
    DebugLog("Brenvik:初始化激励视频");
    LoadVideo();
}

void BrenvikAdManager::LoadInterstitial(const std::string& interId) {
    // Returns before asking, so boolInterReady and the attempts keep their values while offline.
    if (!Device::HasNetwork()) {
        DebugLog("Brenvik: Don't load interstitial for NetworkReachability.NotReachable");
        return;
    }
    const auto onLoad = [this, interId](bool loaded) {
        boolInterReady = loaded ? 1 : 0;
        if (loaded) {
            DebugLog("加载插屏广告成功 id=" + interId);
            // A successful load restores the full number of attempts. A failure only clears the
            // ready mark and logs; it does not retry by itself.
            m_intersRetryTimes = RETRY_TIMES_COUNT;
        } else {
            DebugLog(
                Format("加载插屏广告失败id={0} 已关闭重新加载：{1}", interId, m_intersRetryTimes));
        }
    };
    brenvikAds->LoadInterstitial({this, onLoad}, interId);
}

void BrenvikAdManager::ReloadInterstitial(const std::string& interId) {
    DebugLog(Format("Brenvik: ReLoadInterstitial, times:{0}", m_intersRetryTimes));
    // The call that finds no attempts left loads nothing but refills them, so the call after it
    // can load again.
    if (TakeAttempt(m_intersRetryTimes)) {
        LoadInterstitial(interId);
    }
}

bool BrenvikAdManager::IsReadyIntersitial(const std::string& interId) {
    return brenvikAds->IsReadyIntersitial(interId);
}

void BrenvikAdManager::ShowInterstitial(const IntersitialCallback& callback,
                                        const std::string& interId, const std::string& position) {
    DebugLog("Brenvik: interId = " + interId);
    DebugLog("Brenvik: Show Interstitial interId=" + interId);
    if (!IsReadyIntersitial(interId)) {
        // The caller hears of the failure before any reload is considered.
        callback(BrenvikIntersitialStatus::FAIL);
        OnInterstitialNotReady(interId);
        return;
    }
    // Counted when the show is asked for, before a tip or the advert appears. The saturated sum
    // holds the count at its upper limit instead of wrapping.
    SetShowInterCount(SaturatedSum(showInterCount(), 1));
    // Everything is captured by value, because the tip popup may run this after the present call
    // has returned.
    const Action show(this, [=, this] { ShowInterOnly(callback, interId, "", position); });
    if (showInterTip()) {
        InterTipPopupView::Show(show);
    } else {
        show();
    }
}

void BrenvikAdManager::OnInterstitialNotReady(const std::string& interId) {
    // The last load reported success, yet the advert is not ready. Such a mismatch is tolerated
    // for as many calls as boolInterReadyCheck allows: from 2, two calls only count down, and the
    // third refills the checks and loads. After a failed load it reloads straight away.
    const bool loadedEarlier = boolInterReady != 0 && boolInterReadyCheck != 0;
    DebugLog(Format("插屏isready=false ID= {0} {1} boolInterReady={2}ReadyCheck={3}", interId,
                    loadedEarlier ? "没有重新加载 因为之前加载成功没有用过" : "重新加载",
                    boolInterReady, boolInterReadyCheck));
    if (loadedEarlier) {
        --boolInterReadyCheck;
    } else {
        boolInterReadyCheck = ReadyChecks;
        LoadInterstitial(interId);
    }
}

void BrenvikAdManager::ShowInterOnly(const IntersitialCallback& callback,
                                     const std::string& interId, const std::string& /*eventstr*/,
                                     const std::string& /*position*/) {
    DebugLog("插屏可以播放isready=true interId=" + interId);
    const auto onStatus = [=, this](BrenvikIntersitialStatus status) {
        // SHOW is kept from the caller's callback. Any other status counts as the end: sound comes
        // back first, then the caller is told, then the next advert is loaded under the same id.
        if (status == BrenvikIntersitialStatus::SHOW) {
            StopGame();
            BVADEvent::Instance()->ShowInterstitialEvent();
        } else {
            ContinueGame();
            callback(status);
            LoadInterstitial(interId);
        }
    };
    brenvikAds->ShowIntersitial({this, onStatus}, interId);
}

void BrenvikAdManager::LoadVideo() {
    DebugLog("Loadvideo");
    if (!Device::HasNetwork()) {
        DebugLog("Brenvik: Don't load video for NetworkReachability.NotReachable");
        return;
    }
    const auto onLoad = [this](bool loaded) {
        DebugLog(loaded ? "加载激励视频广告成功 " : "已关闭重新加载");
        if (loaded) {
            // Only success refills the attempts, so repeated failures go on using them up in
            // ReloadVideo.
            m_videoRetryTimes = RETRY_TIMES_COUNT;
        }
    };
    brenvikAds->LoadVideo({this, onLoad});
}

void BrenvikAdManager::ReloadVideo() {
    DebugLog(Format("Brenvik: ReLoadVideo, times : {0}", m_videoRetryTimes));
    if (TakeAttempt(m_videoRetryTimes)) {
        LoadVideo();
    }
}

bool BrenvikAdManager::IsReadyVideo() {
    return brenvikAds->IsReadyVideo();
}

void BrenvikAdManager::ShowVideo(const VideoCallback& callback,
                                 const BrenvikVideoPlace& videoPlace) {
    // Gives each status one permit for this show. It must precede report, which spends them even
    // on the paths where no video starts.
    callbackFlg.fill(true);
    const VideoCallback report(this, [this, callback](BrenvikVideoStatus status) {
        if (AcceptVideoStatus(status)) {
            // Runs before the caller's callback, so the sound and the loading view are already
            // settled when the caller reacts.
            OnVideoStatus(status);
            callback(status);
        }
    });
    if (IsReadyVideo()) {
        DebugLog("IsReadyVideo");
        brenvikAds->ShowVideo(videoPlace.ShowPlace, report);
        return;
    }
    if (Device::HasNetwork()) {
        DebugLog("Brenvik: Don't show Video for hasAdReady is NO");
        report(BrenvikVideoStatus::NOREADY);
    } else {
        DebugLog("Brenvik:  NetworkReachability.NotReachable");
        report(BrenvikVideoStatus::NONET);
    }
    // Prepares a video for the next attempt; when offline, LoadVideo returns without asking.
    LoadVideo();
}

// Lets each status through once per show and treats SUCCESS and CANCEL as exclusive. After
// SUCCESS, a second SUCCESS or a late CANCEL is refused with an error in the log, while CLOSE
// still passes, so a caller cannot be told of a reward twice.
bool BrenvikAdManager::AcceptVideoStatus(BrenvikVideoStatus status) {
    using enum BrenvikVideoStatus;
    const auto take = [this](BrenvikVideoStatus taken) {
        return std::exchange(callbackFlg.at(static_cast<std::size_t>(taken)), false);
    };
    if (!take(status)) {
        LogTool::Error("BrenvikVideo:禁止多次回调！" + EnumName(status));
        return false;
    }
    if (status == SUCCESS || status == CANCEL) {
        // Spends the opposite outcome's permit as well; the result does not matter here.
        take(status == SUCCESS ? CANCEL : SUCCESS);
    }
    return true;
}

void BrenvikAdManager::OnVideoStatus(BrenvikVideoStatus status) {
    using enum BrenvikVideoStatus;
    // No video started, so there is no sound to restore, and the loading view is left as it is.
    if (status == NONET || status == NOREADY) {
        return;
    }
    DebugLog("BrenvikVideoStatus." + EnumName(status));
    if (status == SHOW) {
        StopGame();
        BVADEvent::Instance()->ShowVideoEvent();
        return;
    }
    PopLoadingView::Hide();
    // SUCCESS and CANCEL settle only the outcome, so the sound stays paused until CLOSE or FAIL
    // arrives.
    if (status == FAIL || status == CLOSE) {
        ContinueGame();
    }
    if (status == CLOSE) {
        LoadVideo();
    }
}

void BrenvikAdManager::ShowBanner() {
    DebugLog("ShowBanner()");
}

void BrenvikAdManager::ForceReloadBanner() {
    DebugLog("Brenvik: ForceReloadBanner");
}

void BrenvikAdManager::HideBanner() {
    DebugLog("HideBanner");
}

void BrenvikAdManager::RemoveBanner() {
    DebugLog("RemoveBanner");
}

void BrenvikAdManager::HideNative(bool /*clean*/) {
    DebugLog("隐藏native");
}

// Unlike the BVADEvent method of the same name, this one raises a counter, and it neither saves
// nor reports. A show that went through ShowInterOnly or OnVideoStatus is already counted there,
// so calling this for it would count it twice.
bool BrenvikAdManager::IncreateVideoAndIntersitialShowCount(bool video) {
    CryptoPrefs::Increase(video ? Keys::VIDEO_SHOW_COUNT : Keys::INTERSITIAL_SHOW_COUNT);
    return BVADEvent::HaveShownAsManyAs(StaticOnlineParams::Advrecovery, "BrenvikAdManager");
}

// Pauses audio only; the time scale is not touched, so game time goes on behind the advert.
void BrenvikAdManager::StopGame() {
    Audio::SetPaused(true);
}

void BrenvikAdManager::ContinueGame() {
    Audio::SetPaused(false);
}

bool BrenvikAdManager::showInterTip() {
    return BrenvikUtils::On(StaticOnlineParams::InterTip);
}

// This count and the pop values below live in the plain Preferences, apart from the show counters
// in CryptoPrefs that decide the milestones.
int BrenvikAdManager::showInterCount() {
    return Preferences::GetInt("showInterCount");
}

void BrenvikAdManager::SetShowInterCount(int count) {
    Preferences::SetInt("showInterCount", count);
}

int BrenvikAdManager::showPopCount() {
    return Preferences::GetInt("showPopCount");
}

void BrenvikAdManager::SetShowPopCount(int count) {
    Preferences::SetInt("showPopCount", count);
}

// Reads as 1 until a value has been stored.
int BrenvikAdManager::FirstShowPop() {
    return Preferences::GetInt("FirstShowPop", 1);
}

void BrenvikAdManager::SetFirstShowPop(int value) {
    Preferences::SetInt("FirstShowPop", value);
}

}  // namespace dralm
