/*
 * Keeps one list of timers with their owners, shared by the static functions and advanced by the
 * component's OnFrame. The setters check a timer before it enters the list, and lookups compare
 * callbacks. After each round of updates OnFrame drops the timers that are finished or have lost
 * their owner, so a timer may vanish between two queries.
 */
#include "frame/clock/TimersManager.h"

#include "engine/core/PerRun.h"

namespace dralm {
namespace {

// Timers are compared by pointer, not by content, so two timers with equal settings remain
// distinct entries.
struct Entry {
    Ref<Tracked> owner;
    std::shared_ptr<Timer> timer;

    bool operator==(const Entry&) const = default;
};

PerRun<std::vector<Entry>> m_Timers;

bool CanRun(const Timer& timer) {
    return timer.Interval() > 0 && timer.LoopsCount() > 0;
}

/// The first registered timer of the callback; none for an empty callback.
std::vector<Entry>::iterator Find(const Action& callback) {
    // A timer from content may have no callback until the next frame removes it, and an empty
    // argument must not match it.
    if (!callback) {
        return m_Timers->end();
    }
    return std::ranges::find_if(
        *m_Timers, [&](const Entry& entry) { return entry.timer->Delegate() == callback; });
}

// Calls one getter on the timer of the callback, or gives the fallback, which is 0 or false unless
// the caller names another. The shared pointer keeps the timer alive during the query.
template <class Value>
Value Ask(const Action& callback, Value (Timer::*query)() const, Value otherwise = {}) {
    const auto timer = TimersManager::GetTimerByName(callback);
    return timer ? (*timer.*query)() : otherwise;
}

}  // namespace

DRALM_COMPONENT(TimersManager);

void TimersManager::SetTimer(Owner owner, std::shared_ptr<Timer> timer) {
    if (owner && timer && timer->Delegate() && CanRun(*timer)) {
        // The old entry goes before the new one is added. If the same timer is registered again,
        // the parameter keeps it alive in between.
        ClearTimer(timer->Delegate());
        m_Timers->push_back({owner, std::move(timer)});
    }
}

void TimersManager::SetTimer(Owner owner, float interval, std::uint32_t loopsCount,
                             Action callback) {
    // The Timer constructor raises a loop count of 0 to 1, so a request for no loops still makes
    // one call.
    SetTimer(owner, std::make_shared<Timer>(interval, loopsCount, std::move(callback)));
}

void TimersManager::SetTimer(Owner owner, float interval, Action callback) {
    SetTimer(owner, interval, 1, std::move(callback));
}

void TimersManager::SetLoopableTimer(Owner owner, float interval, Action callback) {
    SetTimer(owner, interval, Timer::INFINITE, std::move(callback));
}

void TimersManager::AddTimers(Owner owner, const std::vector<std::shared_ptr<Timer>>& timers) {
    for (const std::shared_ptr<Timer>& timer : timers) {
        if (owner && timer && CanRun(*timer)) {
            // The callback is built here from the wired calls. A timer that has none by the end of
            // the next update is dropped from the list.
            timer->UpdateActionFromEvent();
            m_Timers->push_back({owner, timer});
        }
    }
}

void TimersManager::ClearTimer(const Action& callback) {
    if (const auto found = Find(callback); found != m_Timers->end()) {
        m_Timers->erase(found);
    }
}

std::shared_ptr<Timer> TimersManager::GetTimerByName(const Action& callback) {
    const auto found = Find(callback);
    return found != m_Timers->end() ? found->timer : nullptr;
}

float TimersManager::Interval(const Action& callback) {
    return Ask(callback, &Timer::Interval);
}

std::uint32_t TimersManager::LoopsCount(const Action& callback) {
    return Ask(callback, &Timer::LoopsCount);
}

std::uint32_t TimersManager::CurrentLoopsCount(const Action& callback) {
    return Ask(callback, &Timer::CurrentLoopsCount);
}

std::uint32_t TimersManager::RemainingLoopsCount(const Action& callback) {
    return Ask(callback, &Timer::RemainingLoopsCount);
}

float TimersManager::Duration(const Action& callback) {
    return Ask(callback, &Timer::Duration);
}

float TimersManager::RemainingTime(const Action& callback) {
    // The fallback of -1 tells a missing timer from one that has no time left.
    return Ask(callback, &Timer::RemainingTime, -1.0f);
}

float TimersManager::ElapsedTime(const Action& callback) {
    return Ask(callback, &Timer::ElapsedTime, -1.0f);
}

float TimersManager::CurrentCycleElapsedTime(const Action& callback) {
    return Ask(callback, &Timer::CurrentCycleElapsedTime, -1.0f);
}

float TimersManager::CurrentCycleRemainingTime(const Action& callback) {
    return Ask(callback, &Timer::CurrentCycleRemainingTime, -1.0f);
}

bool TimersManager::IsTimerActive(const Action& callback) {
    return GetTimerByName(callback) != nullptr;
}

bool TimersManager::IsTimerPaused(const Action& callback) {
    return Ask(callback, &Timer::IsPaused);
}

void TimersManager::SetPaused(const Action& callback, bool paused) {
    if (const auto timer = GetTimerByName(callback)) {
        timer->SetPaused(paused);
    }
}

void TimersManager::OnCreate() {
    // The list is shared, so a second active component would advance every timer twice a frame.
    // The newcomer turns itself off and the first one stays.
    if (m_instance) {
        SetEnabled(false);
        DestroyComponent(this);
    } else {
        m_instance = this;
    }
}

void TimersManager::OnFrame() {
    if (m_bPaused) {
        return;
    }
    // Callbacks may set and clear timers, so the loop uses a copy, whose shared pointers also keep
    // a timer alive when it clears itself. The count skips an entry that an earlier callback
    // removed, and a timer added during the loop first runs in the next frame.
    for (const Entry& entry : std::vector(*m_Timers)) {
        if (entry.owner && std::ranges::count(*m_Timers, entry) > 0) {
            Guarded([&] { entry.timer->UpdateTimer(); });
        }
    }
    // Removal waits until all updates are done. A callback that sets itself anew with an interval
    // creates another entry, whose loop count is 0, so it survives this step.
    std::erase_if(*m_Timers,
                  [](const Entry& entry) { return !entry.owner || entry.timer->ShouldClear(); });
}

}  // namespace dralm
