/*
 * Keeps two stored counters, videos shown and interstitials shown, and compares them with limits
 * fetched as online parameters. Each show goes through CountShow, which sends its event, raises
 * and saves its counter, and then tests the milestones on the combined sum. A milestone's own key
 * doubles as its stored "already reported" flag.
 */
#include "services/publisher/BVADEvent.h"

#include "engine/core/Format.h"
#include "services/publisher/BVTimeManager.h"
#include "services/publisher/BrenvikAnalyticsManager.h"
#include "services/utilities/BrenvikUtils.h"
#include "services/utilities/CryptoPrefs.h"
#include "services/utilities/LogTool.h"
#include "services/utilities/StaticStringsPrefs.h"

namespace dralm {
namespace {

namespace Keys = StaticStringsPrefs;

bool IsReported(const BrenvikOnlineParam& milestone) {
    return CryptoPrefs::GetInt(milestone.Key) != 0;
}

// Setting the flag is what stops the next show from sending the token again.
void Report(const BrenvikOnlineParam& milestone, const std::string& eventToken) {
    BrenvikAnalyticsManager::Instance()->AttributionLogEventToken(eventToken);
    BrenvikUtils::SavePrefsIntByKeyValue(milestone.Key, 1);
}

}  // namespace

DRALM_COMPONENT(BVADEvent);

bool BVADEvent::HaveShownAsManyAs(const BrenvikOnlineParam& limit, const std::string& asker) {
    // Widened to 64 bits before adding, so two large int counters cannot overflow.
    const std::int64_t sum = std::int64_t{CryptoPrefs::GetInt(Keys::VIDEO_SHOW_COUNT)} +
                             CryptoPrefs::GetInt(Keys::INTERSITIAL_SHOW_COUNT);
    const int onlineCount = BrenvikUtils::OnlineParametersIntByBrenvikSDK(limit);
    LogTool::DebugLog(
        Format("[{0}]激励视频+插屏次数：{1}, onlineCount : {2}", asker, sum, onlineCount));
    // Reaching the limit is enough: 6 videos and 4 interstitials meet a limit of 10.
    return sum >= onlineCount;
}

void BVADEvent::ShowVideoEvent() {
    // Must come first, so that the video being shown is included in the test below. With a limit
    // of 10 for both, a tenth video with no interstitials reports InterAndVideo24 in here and then
    // Video24.
    CountShow(Keys::VIDEO_SHOW_COUNT, AttributionTokens::VideoShown);
    if (!IsReported(Video24) && BVTimeManager::Instance()->Time24() &&
        CryptoPrefs::GetInt(Keys::VIDEO_SHOW_COUNT) >=
            BrenvikUtils::OnlineParametersIntByBrenvikSDK(Video24)) {
        LogTool::DebugLog("24小时内激励视频次数达标");
        Report(Video24, AttributionTokens::Video24);
    }
}

void BVADEvent::ShowInterstitialEvent() {
    CountShow(Keys::INTERSITIAL_SHOW_COUNT, AttributionTokens::InterstitialShown);
}

bool BVADEvent::IncreateVideoAndIntersitialShowCount(const BrenvikOnlineParam& onlineCount) {
    // The stored flag is tested first, so a reported milestone costs no further parameter lookup
    // or log line.
    return !IsReported(onlineCount) && HaveShownAsManyAs(onlineCount, "BVADEvent");
}

void BVADEvent::CountShow(const std::string& counter, const std::string& eventToken) {
    BrenvikAnalyticsManager::Instance()->AttributionLogEventToken(eventToken);
    CryptoPrefs::Increase(counter);
    CryptoPrefs::Save();
    if (IncreateVideoAndIntersitialShowCount(Advrecovery)) {
        Report(Advrecovery, AttributionTokens::Advrecovery);
    }
    // Time24 is asked last because it is not a pure question: without a stored end it opens the
    // window.
    if (IncreateVideoAndIntersitialShowCount(InterAndVideo24) &&
        BVTimeManager::Instance()->Time24()) {
        LogTool::DebugLog("24小时内激励视频+插屏次数达标");
        Report(InterAndVideo24, AttributionTokens::InterAndVideo24);
    }
}

}  // namespace dralm
