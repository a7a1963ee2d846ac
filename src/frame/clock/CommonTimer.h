#pragma once

#include <memory>

#include "engine/core/Callback.h"

namespace dralm {

/// A countdown in game time that also counts the time in the background. The clock keeps a started
/// timer alive and it outlives scenes, so its callbacks must name their receivers.
class CommonTimer {
public:
    using SecondsCallback = Callback<void(int)>;

    /// `perSeconds` hears the seconds left, `onEnterForeground` the seconds that the app was away.
    static std::shared_ptr<CommonTimer> Start(float seconds, SecondsCallback perSeconds,
                                              bool callAtStart, Action onFinish,
                                              SecondsCallback onEnterForeground = {});
    /// A timer without an end.
    static std::shared_ptr<CommonTimer> Start(SecondsCallback perSeconds, bool callAtStart,
                                              SecondsCallback onEnterForeground = {});

    /// Ends it without the finish callback.
    void Stop() { m_finish = true; }
    bool IsFinished() const { return m_finish; }
    float RemainTime() const { return m_remainTime; }

private:
    friend class CommonTimeMgr;

    void Advance(float seconds);
    void ComeBack(float secondsAway);

    float m_remainTime = 0;
    bool m_finish = false;
    float m_secondsTime = 0;  // gathered towards the next tick
    float m_interval = 1;
    SecondsCallback m_perSeconds;
    Action m_onFinish;
    SecondsCallback m_onEnterForeground;
};

}  // namespace dralm
