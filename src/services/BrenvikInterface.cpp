/*
 * Puts game time on hold around rewarded videos, answers interstitial requests at once and writes
 * event reports to the log.
 */
#include "services/BrenvikInterface.h"

#include "engine/core/Time.h"
#include "frame/log/Debugger.h"
#include "services/channel/BVRewardAd.h"

namespace dralm::BrenvikInterface {

void ShowRewardVideo(const Callback<void(bool)>& callBack, const std::string& position) {
    Debugger::Log("<color=red>[pruv] BrenvikInterface.ShowRewardVideo position:{0}</color>",
                  position);
    if (!callBack) {
        return;
    }
    // These have no receiver: time must run again even if the window that asked is gone.
    const auto finish = [&callBack](bool watched) {
        // Copies the callback, which has to outlive this call. Time restarts before it runs, so a
        // scale that the callback sets is kept.
        return Action([callBack, watched] {
            Time::SetScale(1);
            callBack(watched);
        });
    };
    // Must come before ShowRV: a result delivered during that call would otherwise restart time
    // first and then leave it stopped.
    Time::SetScale(0);
    if (!BVRewardAd::Instance()->ShowRV(position, finish(true), finish(false), 0)) {
        Time::SetScale(1);
    }
}

void ShowInterstitial(const Action& callback, const std::string& /*position*/) {
    Debugger::Log("<color=red>[pruv] BrenvikInterface.ShowInterstitial</color>");
    if (callback) {
        Time::SetScale(1);
        callback();
    }
}

void BrenvikEvent(const std::string& sort, const std::string& type, const std::string& position) {
    Debugger::Log("<color=red>[pruv] BrenvikEvent {0}:{1}:{2}</color>", sort, type, position);
}

}  // namespace dralm::BrenvikInterface
