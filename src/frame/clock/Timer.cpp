/*
 * Measures game time against an interval and calls a delegate each time a cycle is over. The time
 * within the cycle is derived from the total elapsed time and the finished loops, so overshoot
 * carries into the next cycle. A timer from content gets its delegate from UpdateActionFromEvent,
 * which has to run before the first UpdateTimer.
 */
#include "frame/clock/Timer.h"

#include "engine/core/Time.h"

namespace dralm {

void FieldCodec<std::uint32_t>::Read(std::uint32_t& value, const DataNode& node,
                                     const FieldScope&) {
    const int count = ReadAs<int>(node);
    // Without this test -1 would wrap to 4294967295, the value of INFINITE.
    if (count < 0) {
        node.Fail("a count cannot be negative");
    }
    value = count;
}

void Timer::Describe(Fields& fields) {
    fields("m_Interval", m_Interval);
    fields("m_InfiniteLoops", m_InfiniteLoops);
    fields("m_LoopsCount", m_LoopsCount);
    fields("m_Event", m_Event);
}

void Timer::UpdateActionFromEvent() {
    if (m_InfiniteLoops) {
        m_LoopsCount = INFINITE;
    }
    if (!m_Event.empty()) {
        m_Delegate = [calls = m_Event] { std::ranges::for_each(calls, &WiredCall::Invoke); };
    }
}

void Timer::UpdateTimer() {
    if (m_bIsPaused) {
        return;
    }
    if (!m_Delegate || m_Interval < 0) {
        m_Interval = 0;
        return;
    }
    if (ShouldClear()) {
        m_ElapsedTime = Duration();
        m_CurrentCycleElapsedTime = m_Interval;
        return;
    }
    m_ElapsedTime += Time::Delta();
    // With an interval of 2, one finished loop and 4.5 seconds elapsed this gives 2.5. That is
    // past the interval, so 0.5 is kept and the second call is made.
    m_CurrentCycleElapsedTime =
        m_ElapsedTime - m_Interval * static_cast<float>(m_CurrentLoopsCount);
    if (m_CurrentCycleElapsedTime > m_Interval) {
        m_CurrentCycleElapsedTime -= m_Interval;
        // The count rises before the call, so the callback already sees this loop as done.
        ++m_CurrentLoopsCount;
        m_Delegate();
    }
}

float Timer::Duration() const {
    return (m_LoopsCount == INFINITE ? 1 : m_Interval) * static_cast<float>(m_LoopsCount);
}

float Timer::RemainingTime() const {
    if (m_LoopsCount == INFINITE) {
        return m_Interval > 0 ? Duration() : 0;
    }
    return std::max(Duration() - m_ElapsedTime, 0.0f);
}

bool Timer::ShouldClear() const {
    return !m_Delegate || (m_LoopsCount != INFINITE && m_CurrentLoopsCount >= m_LoopsCount);
}

}  // namespace dralm
