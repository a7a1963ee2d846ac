/*
 * Keeps a stamp in whole seconds, drives the running timers and formats durations. Init fixes a
 * starting stamp and a real-time reading, and each frame derives the current stamp from those two
 * before it advances the timers. A pause only notes the time; the return of focus brings the stamp
 * up to date, tells the timers how long the app was away and then raises the event.
 */
#include "frame/clock/CommonTimeMgr.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"

namespace dralm {
namespace {

constexpr double StampOffset = 28800;
constexpr const char* zeroSeconds1 = "00:00:00";
constexpr const char* zeroSecondsChinese = "0秒";

}  // namespace

DRALM_COMPONENT(CommonTimeMgr);

void CommonTimeMgr::Init(int currentStamp) {
    if (std::exchange(m_init, true)) {
        return;
    }
    m_startTimeStamp = TruncateToInt(currentStamp + StampOffset);
    m_nowTimeStamp = m_startTimeStamp;
    m_startTime = Time::Real();
}

// Before Init this is the plain local wall clock, without the offset.
int CommonTimeMgr::GetTimeStamp() const {
    return m_init ? m_nowTimeStamp : GetTimeStamp(Time::LocalNow());
}

int CommonTimeMgr::GetTimeStamp(DateTime dateTime) {
    return TruncateToInt(dateTime.SecondsSince(DateTime::Epoch()));
}

// Undoes the static GetTimeStamp to the whole second. The eight hours in a running clock's stamp
// are not taken off.
DateTime CommonTimeMgr::GetDateTime(int stamp) {
    return DateTime::Epoch().AddSeconds(stamp);
}

void CommonTimeMgr::AddTimer(const std::shared_ptr<CommonTimer>& timer) {
    if (timer && std::ranges::find(m_timers, timer) == m_timers.end()) {
        m_timers.push_back(timer);
    }
}

// The argument may be a reference to an element of the list itself, so the search compares with a
// copy that stays unchanged when that element is emptied.
void CommonTimeMgr::RemoveTimer(const std::shared_ptr<CommonTimer>& timer) {
    // Only emptied, because a pass over the list may be under way.
    std::ranges::replace(m_timers, std::shared_ptr(timer), nullptr);
}

Event<float>& CommonTimeMgr::OnBackFromBackground() {
    static PerRun<Event<float>> event;
    return *event;
}

// Worked out from the start each time instead of summed up, so no rounding error gathers and a
// changed wall clock has no effect.
void CommonTimeMgr::AdvanceStamp() {
    if (m_init) {
        m_nowTimeStamp = TruncateToInt(m_startTimeStamp + std::trunc(Time::Real() - m_startTime));
    }
}

void CommonTimeMgr::OnFrame() {
    AdvanceStamp();
    // Goes by index and holds its own pointer, because a callback may add timers, which can move
    // the list's storage, or remove the one that is running. A timer added here is advanced in
    // this same pass.
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        if (const std::shared_ptr<CommonTimer> timer = m_timers[i]) {
            timer->Advance(Time::Delta());
        }
    }
    std::erase_if(m_timers, [](const auto& timer) { return !timer || timer->IsFinished(); });
}

void CommonTimeMgr::OnAppPause(bool paused) {
    if (paused) {
        m_isGamePause = true;
        m_pauseTime = Time::Real();
    }
}

void CommonTimeMgr::OnAppFocus(bool focused) {
    // A loss of focus without a pause is ignored, and clearing the flag makes each pause count
    // once.
    if (!focused || !std::exchange(m_isGamePause, false)) {
        return;
    }
    const auto away = static_cast<float>(Time::Real() - m_pauseTime);
    AdvanceStamp();
    // A copy is walked, since the callbacks may change the list.
    for (const auto& timer : std::vector(m_timers)) {
        if (timer) {
            timer->ComeBack(away);
        }
    }
    OnBackFromBackground().Raise(away);
}

std::string CommonTimeMgr::TimeToString(int seconds) {
    return seconds <= 0 ? zeroSeconds1 : TimeToShortString(seconds, true, true);
}

// For 3725 the rest is 125, which gives 01:02:05. Hours are not wrapped at a day: 90000 gives
// 25:00:00.
std::string CommonTimeMgr::TimeToShortString(int seconds, bool showMinutes, bool showHours) {
    const int rest = seconds % 3600;
    if (seconds >= 3600 || showHours) {
        return Format("{0:d2}:{1:d2}:{2:d2}", seconds / 3600, rest / 60, rest % 60);
    }
    if (rest >= 60 || showMinutes) {
        return Format("{0:d2}:{1:d2}", rest / 60, rest % 60);
    }
    return Format("{0:d2}", rest % 60);
}

// The hundredths are cut off, not rounded, so 3.999 gives 03.99.
std::string CommonTimeMgr::MillSecondTimeToShortString(float seconds) {
    const float fraction = seconds - std::trunc(seconds);
    return Format("{0:d2}.{1:d2}", TruncateToInt(seconds), TruncateToInt(fraction * 100));
}

// Parts that are zero are left out: 3605 gives 1时5秒.
std::string CommonTimeMgr::TimeToString_Chinese(int seconds) {
    if (seconds <= 0) {
        return zeroSecondsChinese;
    }
    const auto part = [](const char* format, int count) {
        return count > 0 ? Format(format, count) : "";
    };
    return part("{0}时", seconds / 3600) + part("{0}分", seconds % 3600 / 60) +
           part("{0}秒", seconds % 60);
}

}  // namespace dralm
