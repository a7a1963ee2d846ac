#pragma once

#include <memory>
#include <vector>

#include "frame/clock/Timer.h"

namespace dralm {

/// Repeating timers that end with their owners. A timer is known by its callback, and they advance
/// only while this component is in a scene.
class TimersManager : public Component {
public:
    using Owner = Ref<Tracked>;

    // Each replaces the timer of the same callback. Without an owner, a callback or a positive
    // interval nothing happens. A prepared timer is registered itself, so its holder sees it run.
    static void SetTimer(Owner owner, std::shared_ptr<Timer> timer);
    static void SetTimer(Owner owner, float interval, std::uint32_t loopsCount, Action callback);
    static void SetTimer(Owner owner, float interval, Action callback);
    static void SetLoopableTimer(Owner owner, float interval, Action callback);
    /// Timers from content, each registered itself like a prepared one; these replace nothing.
    static void AddTimers(Owner owner, const std::vector<std::shared_ptr<Timer>>& timers);
    static void ClearTimer(const Action& callback);

    static std::shared_ptr<Timer> GetTimerByName(const Action& callback);

    // Without a timer these answer 0 or false, and the four times -1.
    static float Interval(const Action& callback);
    static std::uint32_t LoopsCount(const Action& callback);
    static std::uint32_t CurrentLoopsCount(const Action& callback);
    static std::uint32_t RemainingLoopsCount(const Action& callback);
    static float Duration(const Action& callback);
    static float RemainingTime(const Action& callback);
    static float ElapsedTime(const Action& callback);
    static float CurrentCycleElapsedTime(const Action& callback);
    static float CurrentCycleRemainingTime(const Action& callback);
    static bool IsTimerActive(const Action& callback);
    static bool IsTimerPaused(const Action& callback);
    static void SetPaused(const Action& callback, bool paused);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override { m_bPaused = paused; }

    static inline Ref<TimersManager> m_instance;
    bool m_bPaused = false;
};

}  // namespace dralm
