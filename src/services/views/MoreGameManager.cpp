/*
 * Decides whether the red dot is due by comparing the publisher's number with the one stored at
 * the last click. The result is computed on the first question and then kept in showFlg until a
 * click or another InitRedpot.
 */
#include "services/views/MoreGameManager.h"

#include "engine/core/Format.h"
#include "engine/platform/Preferences.h"
#include "services/publisher/BrenvikAnalyticsManager.h"
#include "services/utilities/BrenvikUtils.h"
#include "services/utilities/LogTool.h"
#include "services/utilities/StaticStringsEvent.h"

namespace dralm {
namespace {

/// The parameter's value at the last click.
constexpr const char* SeenKey = "GMS_FLAG";

int Announced() {
    return BrenvikUtils::OnlineParametersIntByBrenvikSDK(StaticOnlineParams::GET_MOREGAMES);
}

}  // namespace

DRALM_COMPONENT(MoreGameManager);

void MoreGameManager::InitRedpot() {
    const int announced = Announced();
    const int seen = Preferences::GetInt(SeenKey);
    // Stored 2 and announced 3 shows the dot; an equal or lower announcement does not.
    showFlg = seen < announced;
    LogTool::DebugLog(Format("localflg {0}", seen));
    LogTool::DebugLog(
        Format("{0} Red  GMG_Flg  {1}localflg  {2}", showFlg ? "Show" : "Close", announced, seen));
}

bool MoreGameManager::BoolRedPodShow() {
    // The exchange sets the flag and returns its old value, so only the first call computes.
    if (!std::exchange(initFlg, true)) {
        InitRedpot();
    }
    return showFlg;
}

void MoreGameManager::RedClick() {
    using namespace StaticStringsEvent;
    // Must precede the reset below, since the label depends on whether the dot was showing.
    BrenvikAnalyticsManager::Instance()->DesignEvent(
        BrenvikLogType::BrenvikSdk, Behavior, "getmoreskin_click",
        showFlg ? LABEL_MOREGAMES_CLICK_RED : LABEL_MOREGAMES_CLICK_WITHOUTRED);
    showFlg = false;
    // Storing the number itself, not a mere "seen", lets a later raise, say from 3 to 4, light the
    // dot again.
    Preferences::SetInt(SeenKey, Announced());
}

void MoreGameManager::OnClick(Ref<SceneObject> red) {
    RedClick();
    if (red) {
        // If nobody asked before, this computes the state now, after the click has been stored,
        // and so gives no dot for an unchanged number.
        red->SetActive(BoolRedPodShow());
    }
}

}  // namespace dralm
