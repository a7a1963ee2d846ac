#pragma once

#include <deque>
#include <map>

#include "frame/clock/FrameTimeData.h"
#include "frame/root/GameSystem.h"

namespace dralm {

/// One registration.
struct EventManagerData {
    GameEventHandle m_handle;
    bool m_objRelate = false;  // then it is dropped once m_stageObj is gone
    Ref<SceneObject> m_stageObj;

    bool IsOrphaned() const { return m_objRelate && !m_stageObj; }
};

DRALM_ENUM(EEventWaiterState, Waiting = 0, Received = 1, OutOfTime = 2);

/// What a routine waits for with EventManager::WaitEvent.
struct EventWaiter {
    static constexpr float m_defaultWaitTime = 10;

    explicit EventWaiter(int key, float waitTime = m_defaultWaitTime)
        : m_eventKey(key), m_waitTime(waitTime) {}

    int m_eventKey;
    float m_waitTime;  // in game time; 0 or less waits without end
    EventPtr m_event;
    EEventWaiterState m_state = EEventWaiterState::Waiting;
};

/// The event bus. Delivery is synchronous, in the order of registration, and may nest.
class EventManager : public GameSystem {
public:
    void Describe(Fields& fields) override;
    void SysFinalize() override;
    void SysUpdate() override;

    bool AddListener(int key, GameEventHandle listener);
    bool AddListener(EEventType key, GameEventHandle listener);
    bool AddListener(int key, GameEventHandle listener, Ref<SceneObject> owner);
    /// False only when the key never had a listener.
    bool DetachListener(int key, const GameEventHandle& listener);

    /// False when the key never had a listener.
    bool TriggerEvent(const EventPtr& evt);
    bool QueueEvent(EventPtr evt);
    Routine WaitEvent(std::shared_ptr<EventWaiter> waiter);

    ETimerUpdateType TimerUpdateType() const { return ETimerUpdateType::UpdateIn30; }

private:
    bool Register(int key, EventManagerData registration);

    bool m_limitQueueProcesing = false;
    float m_queueProcessTime = 0;
    std::map<int, std::vector<EventManagerData>> m_listenerTable;
    std::deque<EventPtr> m_eventQueue;
    std::map<int, std::vector<std::shared_ptr<EventWaiter>>> m_evtWaiterMap;
};

// Short forms on the game's bus. Where there is no bus, nobody listens and they do nothing.

void RaiseEvent(const EventPtr& evt);
/// A plain record with that key.
void RaiseEvent(EEventType key);
/// `RaiseEvent<ShowTipsArgs>(text);`
template <class Record, class... Args> void RaiseEvent(Args&&... args) {
    RaiseEvent(std::make_shared<Record>(std::forward<Args>(args)...));
}

/// Registers each entry, tied to the owner.
void BindEventMap(const EventMap& map, SceneObject& owner);
void DetachEventMap(const EventMap& map);

}  // namespace dralm
