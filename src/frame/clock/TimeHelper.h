// The game's clock as free functions.
#pragma once

#include "frame/clock/CommonTimeMgr.h"

namespace dralm {

/// Describes a return from the background.
struct AwakeFromPauseData {
    DateTime pauseTime;
    // Both flags start false, so a default value reports no interruption until its maker sets one.
    bool interruptRecon = false;
    bool interruptAwaking = false;
};

namespace TimeHelper {

// Needs the shared instance, unlike the overload below, which converts a given moment through a
// static call.
inline int GetTimeStamp() {
    return CommonTimeMgr::Instance()->GetTimeStamp();
}
inline int GetTimeStamp(DateTime dateTime) {
    return CommonTimeMgr::GetTimeStamp(dateTime);
}
inline DateTime GetDateTime(int stamp) {
    return CommonTimeMgr::GetDateTime(stamp);
}
/// The stamp's calendar day at 00:00:00.
inline DateTime GetDateTimeInDay(int stamp) {
    // The stamp is converted before it is cut to the day, so the day boundary is that of the clock
    // GetDateTime answers in. Stamps from one such day give equal results and can be compared
    // directly.
    return GetDateTime(stamp).Date();
}
inline std::string TimeToString(int seconds) {
    return CommonTimeMgr::TimeToString(seconds);
}
inline std::string TimeToShortString(int seconds, bool showMinutes = false,
                                     bool showHours = false) {
    return CommonTimeMgr::TimeToShortString(seconds, showMinutes, showHours);
}
inline std::string MillSecondTimeToShortString(float seconds) {
    return CommonTimeMgr::MillSecondTimeToShortString(seconds);
}
inline std::string TimeToString_Chinese(int seconds) {
    return CommonTimeMgr::TimeToString_Chinese(seconds);
}

}  // namespace TimeHelper
}  // namespace dralm
