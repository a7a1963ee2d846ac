/*
 * Decides when adverts may be shown and counts the rewarded ones for the day. CanShowAd answers
 * before an advert, and OnAdShowed afterwards records it and moves the earliest time of the next
 * interstitial. The count goes back to zero on a first start, on the first entry of a new day, or
 * through a timer that runs to midnight and starts its successor. OnFirstEnterGame and
 * OnMorrowEnterGame must run after LoadData and before OnEnterGame, which builds on the values
 * they leave.
 */
#include "progress/player/ObjAdvertise.h"

#include <limits>

#include "frame/clock/CommonTimer.h"
#include "frame/clock/TimeHelper.h"
#include "frame/log/Debugger.h"
#include "progress/player/Saturating.h"
#include "progress/save/SaveRecords.h"
#include "tables/ExcelConstantHelper.h"

namespace dralm {
namespace {

std::string DateText(int stamp) {
    return TimeHelper::GetDateTime(stamp).ToString();
}

}  // namespace

void ObjAdvertise::LoadData(const Storage_Advertise& storage) {
    m_rewardAdCount = storage.m_rewardAdCount;
    m_isInterstitalUnlock = storage.m_isInterstitalUnlock;
    m_unlockInterstitalTime = storage.m_unlockInterstitalTime;
}

void ObjAdvertise::OnFirstEnterGame() {
    m_rewardAdCount = 0;
    m_isInterstitalUnlock = false;
    m_unlockInterstitalTime = 0;
}

void ObjAdvertise::OnMorrowEnterGame() {
    // This already starts the midnight timer, so the call in OnEnterGame that follows finds it
    // running and does nothing.
    RefreshRewardAdCount();
    Debugger::Log("[pruv] 进入新一天，刷新激励广告次数  刷新时间：{0}",
                  DateText(m_lastRefreshRewardADTime));
}

void ObjAdvertise::OnEnterGame() {
    SetRewardAdData();
    SetInterstitialAdData();
    SetRewardAdRefreshTimer();
}

void ObjAdvertise::SetInterstitialAdData() {
    m_lastInterstitialShowedTime = 0;
    // Zero lets the first interstitial of a session show as soon as the unlock and the interval
    // setting allow it.
    m_nextInterstitialShowTime = 0;
    m_interstitialShowInterval =
        ExcelConstantHelper::GetIntData(EExcelConstantID::GAME_AD_INTERSITIAL_INTERVAL);
    Debugger::LogDebug("[pruv] 设置插屏广告间隔时间：{0}", m_interstitialShowInterval);

    // An unlock time of 0 means that none has been set. A time from the save is kept, so
    // restarting the game does not prolong the quiet time.
    if (!m_isInterstitalUnlock && m_unlockInterstitalTime == 0) {
        const int delay =
            ExcelConstantHelper::GetIntData(EExcelConstantID::GAME_AD_INTERSITIAL_UNLOCK_TIME);
        m_unlockInterstitalTime = SaturatedSum(TimeHelper::GetTimeStamp(), delay);
        Debugger::LogDebug("[pruv] 从{0}开始显示插屏广告", DateText(m_unlockInterstitalTime));
    }
}

void ObjAdvertise::SetRewardAdData() {
    m_maxRewardAdCount = std::numeric_limits<int>::max();
}

void ObjAdvertise::SetRewardAdRefreshTimer() {
    if (m_adRefreshTimer) {
        return;
    }
    const int seconds = RemainTimeCanShowRewardAD();
    Debugger::Log("[pruv] 添加激励广告次数刷新计时器，当前剩余时间：{0}",
                  TimeHelper::TimeToShortString(seconds));
    m_adRefreshTimer = CommonTimer::Start(static_cast<float>(seconds), {}, false,
                                          Action(this, &ObjAdvertise::OnMidnight));
}

void ObjAdvertise::RefreshRewardAdCount() {
    m_rewardAdCount = 0;
    m_lastRefreshRewardADTime = TimeHelper::GetTimeStamp();
    SetRewardAdRefreshTimer();
}

int ObjAdvertise::RemainTimeCanShowRewardAD() const {
    const DateTime now = TimeHelper::GetDateTime(TimeHelper::GetTimeStamp());
    // Counts to the start of the next day: 60 at 23:59:00, and a full 86400 at exactly midnight,
    // never 0.
    const int seconds = RoundToInt(now.Date().AddDays(1).SecondsSince(now));
    Debugger::Log("[pruv] RemainTimeCanShowRewardAD remainTime = {0}", seconds);
    return seconds;
}

bool ObjAdvertise::CheckIntersititalIsUnlock() {
    const int now = TimeHelper::GetTimeStamp();
    if (!m_isInterstitalUnlock && now >= m_unlockInterstitalTime) {
        Debugger::Log("[pruv] 已经到达插屏解锁时间：{0}  需求时间：{1}", DateText(now),
                      DateText(m_unlockInterstitalTime));
        // The unlock latches: once set, a clock that is moved back does not lock interstitials
        // again.
        m_isInterstitalUnlock = true;
    }
    return m_isInterstitalUnlock;
}

bool ObjAdvertise::NeedShowInterstital() {
    if (!CheckIntersititalIsUnlock()) {
        return false;
    }
    // An interval of zero or less turns interstitials off altogether rather than letting them show
    // without a pause.
    if (m_interstitialShowInterval <= 0) {
        Debugger::LogDebug("[pruv] 间隔时间为0时不显示插屏");
        return false;
    }
    const int now = TimeHelper::GetTimeStamp();
    if (now < m_nextInterstitialShowTime) {
        Debugger::LogDebug("[pruv] 暂时不需要播放插屏广告 当前时间：{0}  下次广告可用时间：{1}",
                           DateText(now), DateText(m_nextInterstitialShowTime));
        return false;
    }
    Debugger::LogDebug("[pruv] 需要播放插屏广告  当前时间：{0}", DateText(now));
    return true;
}

bool ObjAdvertise::CanShowRewardAd() const {
    // The maximum is 0 until SetRewardAdData has run, so rewarded adverts are refused before
    // OnEnterGame.
    if (m_maxRewardAdCount != 0) {
        if (m_rewardAdCount < m_maxRewardAdCount) {
            Debugger::Log("[pruv] 可以使用激励广告");
            return true;
        }
        Debugger::Log("[pruv] 今天没有激励广告次数了");
    }
    Debugger::Log("[pruv] 激励广告次数为0");
    return false;
}

bool ObjAdvertise::CanShowAd(AdType adType) {
    switch (adType) {
    case AdType::Interstitial:
        return NeedShowInterstital();
    case AdType::Rewarded:
        return CanShowRewardAd();
    default:
        return true;
    }
}

void ObjAdvertise::OnAdShowed(AdType adType) {
    m_lastInterstitialShowedTime = TimeHelper::GetTimeStamp();
    // Runs for every advert type, so a rewarded video or a banner also delays the next
    // interstitial. With an interval of 60, an advert at stamp 1000 blocks interstitials until
    // 1060.
    m_nextInterstitialShowTime =
        SaturatedSum(m_lastInterstitialShowedTime, m_interstitialShowInterval);
    if (adType == AdType::Rewarded) {
        m_rewardAdCount = SaturatedSum(m_rewardAdCount, 1);
        Debugger::Log("[pruv] ObjAdvertise OnAdShowed  今天看了{0}次视频广告", m_rewardAdCount);
    }
}

void ObjAdvertise::OnMidnight() {
    // Must come before the refresh: SetRewardAdRefreshTimer returns early while a timer is held,
    // and no countdown to the following midnight would start.
    m_adRefreshTimer = nullptr;
    RefreshRewardAdCount();
    Debugger::Log("[pruv] 广告计时器结束，刷新激励广告次数  刷新时间：{0}",
                  DateText(m_lastRefreshRewardADTime));
}

}  // namespace dralm
