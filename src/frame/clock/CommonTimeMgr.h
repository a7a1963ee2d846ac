#pragma once

#include "engine/core/DateTime.h"
#include "frame/clock/CommonTimer.h"
#include "frame/root/Singleton.h"

namespace dralm {

/// The game's clock and the list of running timers.
///
/// A game stamp counts seconds since 1970 on the local wall clock, plus eight hours once the clock
/// has started. Saves hold such stamps, so the offset stays.
class CommonTimeMgr : public GlimtSingleton<CommonTimeMgr> {
public:
    /// Starts the clock; later calls do nothing.
    void Init(int currentStamp);

    int GetTimeStamp() const;
    static int GetTimeStamp(DateTime dateTime);
    static DateTime GetDateTime(int stamp);

    void AddTimer(const std::shared_ptr<CommonTimer>& timer);
    void RemoveTimer(const std::shared_ptr<CommonTimer>& timer);

    /// Raised with the seconds away when the app is back, after the timers have heard of it.
    static Event<float>& OnBackFromBackground();

    /// 01:02:05
    static std::string TimeToString(int seconds);
    /// 59, 01:01 or 01:02:05: only the parts that are needed or asked for.
    static std::string TimeToShortString(int seconds, bool showMinutes, bool showHours);
    /// 03.25
    static std::string MillSecondTimeToShortString(float seconds);
    static std::string TimeToString_Chinese(int seconds);

private:
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void AdvanceStamp();

    std::vector<std::shared_ptr<CommonTimer>> m_timers;
    bool m_isGamePause = false;
    double m_pauseTime = 0;
    bool m_init = false;
    int m_startTimeStamp = 0;
    double m_startTime = 0;
    int m_nowTimeStamp = 0;
};

}  // namespace dralm
