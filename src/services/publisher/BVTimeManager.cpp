/*
 * Sets the time scale together with the physics step, and keeps the end of the 24-hour window in
 * the preferences. The scale methods work from the values captured in OnCreate; Time24 compares
 * the stored end with the present.
 */
#include "services/publisher/BVTimeManager.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/PhysicsClock.h"
#include "services/utilities/BrenvikUtils.h"
#include "services/utilities/CryptoPrefs.h"
#include "services/utilities/LogTool.h"
#include "services/utilities/StaticStringsPrefs.h"

namespace dralm {

DRALM_COMPONENT(BVTimeManager);

void BVTimeManager::OnCreate() {
    defaultTimeScale = Time::Scale();
    defaultFixedDeltaTime = PhysicsClock::Step();
}

void BVTimeManager::ChangeTimeScale(float timeScale) {
    Time::SetScale(timeScale);
    // Scaled from the captured step, not the current one, so calls do not compound: with a step of
    // 0.02, asking for 0.5 twice gives 0.01 both times.
    PhysicsClock::SetStep(defaultFixedDeltaTime * timeScale);
}

void BVTimeManager::Reset() {
    Log::Info(Format("Time:Reset to {0}", defaultTimeScale));
    Time::SetScale(defaultTimeScale);
    PhysicsClock::SetStep(defaultFixedDeltaTime);
}

void BVTimeManager::Stop() {
    Log::Info("Time:stop");
    // The physics step stays as it is, and the scale in force is not remembered; Reset goes back
    // to the captured one.
    Time::SetScale(0);
}

void BVTimeManager::Init() {
    LogTool::DebugLog("初始化");
    // Overwrites any stored end, so a second call starts the 24 hours afresh.
    SetHour24EndTime(Time::LocalNow().AddDays(1));
}

DateTime BVTimeManager::Hour24EndTime() {
    if (CryptoPrefs::GetString(StaticStringsPrefs::Hour24EndTime).empty()) {
        LogTool::Error("未初始化");
        SetHour24EndTime(Time::LocalNow().AddDays(1));
    }
    return BrenvikUtils::GetDateTimeFromPrefs(StaticStringsPrefs::Hour24EndTime);
}

void BVTimeManager::SetHour24EndTime(DateTime time) {
    BrenvikUtils::SaveTime2Prefs(StaticStringsPrefs::Hour24EndTime, time);
}

bool BVTimeManager::Time24() {
    // No text from the countdown means the end has passed.
    const std::optional<std::string> timeStr = BrenvikUtils::CountDownTimeString(Hour24EndTime());
    LogTool::DebugLog(timeStr ? "剩余时间：" + *timeStr : "时间到了");
    return timeStr.has_value();
}

}  // namespace dralm
