// The states of the pointer, and the transitions between them.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace dralm {

DRALM_ENUM(EPlisk2MouseState, Normal, Drag, Press, DoubleFinger);

class Plisk2MouseState;

// Holds when the requested state equals the target; the state being left plays no part.
struct Plisk2MouseCondition {
    bool CheckChangeState(EPlisk2MouseState requested) const { return requested == m_targetState; }

    EPlisk2MouseState m_targetState = EPlisk2MouseState::Normal;
};

struct Plisk2MouseChangeState {
    Plisk2MouseCondition m_condition;
    // Not owned: the state pointed to must outlive this entry.
    Plisk2MouseState* m_nextState = nullptr;
    // MouseEventMgr runs this before the old state's Exit and the new state's Enter.
    Action m_exitAction;
};

class Plisk2MouseState {
public:
    explicit Plisk2MouseState(EPlisk2MouseState id) : m_mouseState(id) {}
    virtual ~Plisk2MouseState() = default;

    virtual void Enter() { m_enter(); }
    virtual void Update() { m_update(); }
    virtual void Exit() { m_exit(); }

    EPlisk2MouseState m_mouseState;
    // The ways out of this state, searched in order; a request without an entry here leaves the
    // state unchanged.
    std::vector<Plisk2MouseChangeState> m_changeState;
    Action m_enter;
    Action m_update;
    Action m_exit;
};

}  // namespace dralm
