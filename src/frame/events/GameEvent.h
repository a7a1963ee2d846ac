// The records that travel on the event bus, and the listeners that receive them.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "frame/events/EEventType.h"

namespace dralm {

class IEvent {
public:
    virtual ~IEvent() = default;

    virtual int GetKey() const = 0;
    virtual const std::any& GetParam1() const = 0;
    virtual const std::any& GetParam2() const = 0;
};

/// Shared, because a listener may keep the record. Null where a window shows itself unasked.
using EventPtr = std::shared_ptr<IEvent>;

/// The record as its own class; null when it is of another.
template <class T> std::shared_ptr<T> EventAs(const EventPtr& evt) {
    return std::dynamic_pointer_cast<T>(evt);
}

/// The usual record. One that carries more data derives from it and fixes its key.
class GameEvent : public IEvent {
public:
    explicit GameEvent(int key, std::any p1 = {}, std::any p2 = {})
        : m_key(key), m_param1(std::move(p1)), m_param2(std::move(p2)) {}
    explicit GameEvent(EEventType key) : m_key(static_cast<int>(key)) {}

    int GetKey() const override { return m_key; }
    const std::any& GetParam1() const override { return m_param1; }
    const std::any& GetParam2() const override { return m_param2; }

private:
    int m_key;
    std::any m_param1;
    std::any m_param2;
};

/// A record of its own beside `GameEvent`, which listeners that check for that class pass over.
class SysEvent : public IEvent {
public:
    explicit SysEvent(EEventType type, std::any p1 = {}, std::any p2 = {})
        : m_eventType(type), m_param1(std::move(p1)), m_param2(std::move(p2)) {}

    int GetKey() const override { return static_cast<int>(m_eventType); }
    const std::any& GetParam1() const override { return m_param1; }
    const std::any& GetParam2() const override { return m_param2; }

    const EEventType m_eventType;

private:
    std::any m_param1;
    std::any m_param2;
};

class GameWinEvent : public GameEvent {
public:
    GameWinEvent() : GameEvent(EEventType::Game_Win) {}
};

/// The bus ignores the result.
using GameEventHandle = Callback<bool(const EventPtr&)>;

struct SysEventData {
    SysEventData(int key, GameEventHandle handle) : m_key(key), m_handle(std::move(handle)) {}
    SysEventData(EEventType key, GameEventHandle handle)
        : SysEventData(static_cast<int>(key), std::move(handle)) {}

    int m_key;
    GameEventHandle m_handle;
};

/// `return {{EEventType::Bag_Show, {this, &UIBag::Show}}};`
using EventMap = std::vector<SysEventData>;

}  // namespace dralm
