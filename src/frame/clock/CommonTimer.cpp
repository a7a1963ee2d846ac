/*
 * Counts down in the steps that the clock passes to Advance, with a callback for each whole second
 * and one at the end. Start registers the timer with the clock, which drops it after a pass in
 * which it is finished. Time in the background arrives through ComeBack, which never ends a timer
 * itself.
 */
#include "frame/clock/CommonTimer.h"

#include <limits>

#include "frame/clock/CommonToolManager.h"

namespace dralm {

std::shared_ptr<CommonTimer> CommonTimer::Start(float seconds, SecondsCallback perSeconds,
                                                bool callAtStart, Action onFinish,
                                                SecondsCallback onEnterForeground) {
    const auto timer = std::make_shared<CommonTimer>();
    timer->m_remainTime = seconds;
    timer->m_perSeconds = std::move(perSeconds);
    timer->m_onFinish = std::move(onFinish);
    timer->m_onEnterForeground = std::move(onEnterForeground);
    if (callAtStart) {
        timer->m_perSeconds(FloorToInt(seconds));
    }
    const Ref<CommonToolManager> tools = GameSystem::ToolSys();
    CommonTimeMgr& clock =
        tools && tools->m_timeMgr ? *tools->m_timeMgr : *CommonTimeMgr::Instance();
    clock.AddTimer(timer);
    return timer;
}

std::shared_ptr<CommonTimer> CommonTimer::Start(SecondsCallback perSeconds, bool callAtStart,
                                                SecondsCallback onEnterForeground) {
    // The largest float does not change when a frame's time is taken off it, so the countdown
    // never reaches zero.
    return Start(std::numeric_limits<float>::max(), std::move(perSeconds), callAtStart, {},
                 std::move(onEnterForeground));
}

// Ticks come before the subtraction and round up: a 3 s timer advanced by 0.5 s at a time reports
// 3, 2, 1 and then finishes. A long frame ticks several times with the same number. The flag is
// checked again because a callback may call Stop.
void CommonTimer::Advance(float seconds) {
    m_secondsTime += seconds;
    while (!m_finish && m_secondsTime >= m_interval) {
        m_secondsTime -= m_interval;
        Guarded([this] { m_perSeconds(CeilToInt(m_remainTime)); });
    }
    if (m_finish) {
        return;
    }
    m_remainTime -= seconds;
    if (m_remainTime <= 0) {
        m_finish = true;
        Guarded(m_onFinish);
    }
}

void CommonTimer::ComeBack(float secondsAway) {
    if (m_finish) {
        return;
    }
    Guarded([&] { m_onEnterForeground(FloorToInt(secondsAway)); });
    // The end is left to the next Advance, and at most one full tick is saved up: with 10 s left
    // and 30 s away, that call reports 0 and then finishes.
    m_remainTime = std::max(m_remainTime - secondsAway, 0.0f);
    m_secondsTime = std::min(m_secondsTime + secondsAway, m_interval);
}

}  // namespace dralm
