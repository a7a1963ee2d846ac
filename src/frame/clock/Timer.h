#pragma once

#include <cstdint>

#include "engine/scene/Operations.h"

namespace dralm {

DRALM_FIELD_TYPE(std::uint32_t);

/// Calls back every so many seconds of game time, a number of times or without end.
class Timer {
public:
    static constexpr std::uint32_t INFINITE = 4294967295;

    Timer() = default;
    Timer(float interval, std::uint32_t loopsCount, Action callback)
        : m_Interval(interval), m_LoopsCount(std::max(loopsCount, 1u)),
          m_Delegate(std::move(callback)) {}

    void Describe(Fields& fields);
    /// Makes a timer from content ready to run.
    void UpdateActionFromEvent();
    /// Makes at most one call; after a long frame it catches up by one a frame.
    void UpdateTimer();

    float Interval() const { return m_Interval; }
    std::uint32_t LoopsCount() const { return m_LoopsCount; }
    std::uint32_t CurrentLoopsCount() const { return m_CurrentLoopsCount; }
    std::uint32_t RemainingLoopsCount() const { return m_LoopsCount - m_CurrentLoopsCount; }
    const Action& Delegate() const { return m_Delegate; }
    float Duration() const;
    float RemainingTime() const;
    float ElapsedTime() const { return m_ElapsedTime; }
    float CurrentCycleElapsedTime() const { return m_CurrentCycleElapsedTime; }
    float CurrentCycleRemainingTime() const {
        return std::max(m_Interval - m_CurrentCycleElapsedTime, 0.0f);
    }
    /// It has made all its calls, or has nobody to call.
    bool ShouldClear() const;
    bool IsPaused() const { return m_bIsPaused; }
    void SetPaused(bool paused) { m_bIsPaused = paused; }

private:
    float m_Interval = 0;
    bool m_InfiniteLoops = false;
    std::uint32_t m_LoopsCount = 1;
    std::vector<WiredCall> m_Event;
    Action m_Delegate;
    bool m_bIsPaused = false;
    std::uint32_t m_CurrentLoopsCount = 0;
    float m_ElapsedTime = 0;
    float m_CurrentCycleElapsedTime = 0;
};

}  // namespace dralm
