// Bases that register an event map for their subclasses and detach it again.
#pragma once

#include "engine/scene/Component.h"
#include "frame/events/GameEvent.h"

namespace dralm {

/// A manager that listens from its Init until its destruction.
class MonoBase_Manager : public Component {
public:
    virtual void Init();
    virtual EventMap GetUIEventMap() { return {}; }

protected:
    void OnDestroy() override;
};

/// A plain object that listens for as long as it lives. Make one with Create, since a constructor
/// cannot ask its subclass for the map.
class ClassEventBase : public Tracked {
public:
    template <class T, class... Args> static std::unique_ptr<T> Create(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<ClassEventBase&>(*object).Bind();
        return object;
    }
    ~ClassEventBase() override;

    virtual EventMap GetUIEventMap() { return {}; }

private:
    void Bind();

    EventMap m_bound;
};

}  // namespace dralm
