/*
 * Delivers event records to listeners by integer key, either at once through TriggerEvent or later
 * from a queue that SysUpdate works off. Both ways end in TriggerEvent, which also hands the
 * record to routines waiting in WaitEvent, after the listeners have run. Listeners may register,
 * detach or raise further events during a delivery, so the loops do not hold on to the live
 * containers. The free functions look up the bus on each call.
 */
#include "frame/events/EventManager.h"

#include "engine/core/Time.h"
#include "frame/log/Debugger.h"

namespace dralm {

DRALM_COMPONENT(EventManager);

void EventManager::Describe(Fields& fields) {
    fields("m_limitQueueProcesing", m_limitQueueProcesing);
    fields("m_queueProcessTime", m_queueProcessTime);
}

void EventManager::SysFinalize() {
    GameSystem::SysFinalize();
    m_listenerTable.clear();
    m_eventQueue.clear();
}

void EventManager::SysUpdate() {
    float spent = 0;
    while (!m_eventQueue.empty()) {
        // The record leaves the queue before delivery, so a listener can queue more events
        // meanwhile; without a limit they go out in this same update.
        const EventPtr evt = std::move(m_eventQueue.front());
        m_eventQueue.pop_front();
        TriggerEvent(evt);
        spent += Time::Delta();
        // The limit is tested after a delivery, so at least one waiting event goes out per update.
        // The rest keep their order for the next one.
        if (m_limitQueueProcesing && spent > m_queueProcessTime) {
            break;
        }
    }
}

bool EventManager::AddListener(int key, GameEventHandle listener) {
    return Register(key, {std::move(listener)});
}

bool EventManager::AddListener(EEventType key, GameEventHandle listener) {
    return AddListener(static_cast<int>(key), std::move(listener));
}

bool EventManager::AddListener(int key, GameEventHandle listener, Ref<SceneObject> owner) {
    return Register(key, {std::move(listener), true, owner});
}

bool EventManager::Register(int key, EventManagerData registration) {
    if (!registration.m_handle) {
        Debugger::LogWarning("AddListener failed due to no listener or event key specified.");
        return false;
    }
    m_listenerTable[key].push_back(std::move(registration));
    return true;
}

bool EventManager::DetachListener(int key, const GameEventHandle& listener) {
    // Tested before the lookup with [], which would create an entry and make TriggerEvent report
    // the key as heard.
    if (!m_listenerTable.contains(key)) {
        return false;
    }
    std::vector<EventManagerData>& list = m_listenerTable[key];
    // Only the first match goes: a listener registered twice must be detached twice.
    const auto found = std::ranges::find(list, listener, &EventManagerData::m_handle);
    if (found != list.end()) {
        list.erase(found);
    }
    return true;
}

bool EventManager::TriggerEvent(const EventPtr& given) {
    const EventPtr evt = given;  // a listener may drop the caller's copy
    const int key = evt->GetKey();
    const bool heard = m_listenerTable.contains(key);
    if (heard) {
        // The loop runs over a copy, since a listener may change the list. One added during
        // delivery first hears the next event; one detached meanwhile is still called for this
        // one.
        for (const EventManagerData& registration : std::vector(m_listenerTable[key])) {
            try {
                // Tested just before each call, because an earlier listener may have destroyed the
                // owner. The try block is inside the loop, so one listener's exception does not
                // keep the record from the others.
                if (!registration.IsOrphaned()) {
                    registration.m_handle(evt);
                }
            } catch (const std::exception& exception) {
                Debugger::LogError("Exception in EventTrigger: {0}", exception);
            }
        }
        std::erase_if(m_listenerTable[key], [](const EventManagerData& registration) {
            return registration.IsOrphaned() || !registration.m_handle;
        });
    }
    // extract takes the whole list out of the map, so a wait is served by one event; a routine
    // that wants the next must wait again.
    if (const auto waiters = m_evtWaiterMap.extract(key)) {
        for (const auto& waiter : waiters.mapped()) {
            waiter->m_event = evt;
        }
    }
    return heard;
}

bool EventManager::QueueEvent(EventPtr evt) {
    m_eventQueue.push_back(std::move(evt));
    return true;
}

Routine EventManager::WaitEvent(std::shared_ptr<EventWaiter> waiter) {
    m_evtWaiterMap[waiter->m_eventKey].push_back(waiter);
    const double deadline = Time::Now() + waiter->m_waitTime;
    // The record is tested before the deadline, so one that arrived in time counts as received
    // even if the routine resumes late. A wait of 10 begun at 5 runs out after 15.
    while (!waiter->m_event) {
        if (waiter->m_waitTime > 0 && Time::Now() > deadline) {
            waiter->m_state = EEventWaiterState::OutOfTime;
            co_return;
        }
        co_await NextFrame();
    }
    waiter->m_state = EEventWaiterState::Received;
}

void RaiseEvent(const EventPtr& evt) {
    if (const Ref<EventManager> bus = GameSystem::EventMgr()) {
        bus->TriggerEvent(evt);
    }
}

void RaiseEvent(EEventType key) {
    // The explicit record type selects the template; a plain RaiseEvent(key) would call this
    // function again without end.
    RaiseEvent<GameEvent>(key);
}

void BindEventMap(const EventMap& map, SceneObject& owner) {
    if (const Ref<EventManager> bus = GameSystem::EventMgr()) {
        for (const SysEventData& entry : map) {
            bus->AddListener(entry.m_key, entry.m_handle, &owner);
        }
    }
}

void DetachEventMap(const EventMap& map) {
    if (const Ref<EventManager> bus = GameSystem::EventMgr()) {
        for (const SysEventData& entry : map) {
            bus->DetachListener(entry.m_key, entry.m_handle);
        }
    }
}

}  // namespace dralm
