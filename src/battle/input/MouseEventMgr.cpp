/*
 * Drives a four-state pointer machine. The pointer callbacks and OnFrame request a state, and
 * CheckChangeState takes the transition from the current state that leads there, if one exists.
 * The transition's action informs the current handler before the states swap. A handler is chosen
 * when a press begins and gives way to the normal one when the machine returns to normal.
 */
#include "battle/input/MouseEventMgr.h"

#include "engine/input/Input.h"
#include "frame/log/Debugger.h"

namespace dralm {

DRALM_COMPONENT(MouseEventMgr);

MouseEventMgr::MouseEventMgr() {
    // MouseEvent_Normal stays out of this list: it accepts any object, so handlers behind it would
    // never be asked.
    m_mouseEvent.push_back(std::make_unique<MouseEvent_BackGround>());

    const auto connect = [this](Plisk2MouseState& from, Plisk2MouseState& to,
                                void (MouseEventMgr::*action)()) {
        // The entry keeps the address of a member state, so the manager must stay where it was
        // constructed. The target's own id is the condition.
        from.m_changeState.push_back({{to.m_mouseState}, &to, Action(this, action)});
    };
    connect(m_normal, m_press, &MouseEventMgr::NormalToPress);
    connect(m_normal, m_doubleFinger, &MouseEventMgr::NormalToDoubleFinger);
    connect(m_press, m_normal, &MouseEventMgr::PressToNormal);
    connect(m_press, m_drag, &MouseEventMgr::PressToDrag);
    connect(m_press, m_doubleFinger, &MouseEventMgr::PressToDoubleFinger);
    connect(m_drag, m_normal, &MouseEventMgr::DragToNormal);
    connect(m_drag, m_doubleFinger, &MouseEventMgr::DragToDoubleFinger);
    connect(m_doubleFinger, m_normal, &MouseEventMgr::DoubleFingerToNormal);
}

void MouseEventMgr::OnPointerDown(const PointerEvent& event) {
    // Stored before the state check, because NormalToPress offers this object to the handlers
    // during that call.
    m_pressedObject = event.hit;
    Debugger::Log("[vrom]鼠标按下,获取物体:{0}", event.hit ? event.hit->Name() : "null");
    Request(EPlisk2MouseState::Press);
    CheckChangeState();
}

void MouseEventMgr::OnPointerUp(const PointerEvent& event) {
    m_releasedObject = event.hit;
    Request(EPlisk2MouseState::Normal);
    CheckChangeState();
}

void MouseEventMgr::OnDrag(const PointerEvent& event) {
    m_dragDelta = event.delta;
    Request(EPlisk2MouseState::Drag);
    CheckChangeState();
}

bool MouseEventMgr::IsDoubleFingle() {
    return Input::Touches().size() == 2;
}

void MouseEventMgr::OnFrame() {
    if (IsDoubleFingle()) {
        Request(EPlisk2MouseState::DoubleFinger);
    } else if (m_currentSelectStateEnum == EPlisk2MouseState::DoubleFinger) {
        // Asked for only after a two-finger request; otherwise a one-finger press or drag would be
        // ended by the next frame.
        Request(EPlisk2MouseState::Normal);
    }
    const float pinch = TrackPinch();
    CheckChangeState();
    m_curState->Update();
    m_curMouseEvnet->Update(m_dragDelta, pinch);
    // Cleared once delivered, so a frame without a drag event reports no movement.
    m_dragDelta = {};
}

void MouseEventMgr::Request(EPlisk2MouseState state) {
    if (state != m_currentSelectStateEnum) {
        m_lastMouseState = std::exchange(m_currentSelectStateEnum, state);
    }
}

float MouseEventMgr::TrackPinch() {
    const std::vector<Touch>& touches = Input::Touches();
    // The finger count is tested first, which keeps the two indexings within bounds.
    if (!IsDoubleFingle() ||
        (touches[0].phase != TouchPhase::Moved && touches[1].phase != TouchPhase::Moved)) {
        m_lastDistance = 0;
        return 0;
    }
    const float distance = glm::distance(touches[0].position, touches[1].position);
    const float before = std::exchange(m_lastDistance, distance);
    // The first measured frame has nothing to compare with: distances of 100 and then 112 give 0
    // and then 12.
    return before == 0 ? 0 : distance - before;
}

void MouseEventMgr::CheckChangeState() {
    for (const Plisk2MouseChangeState& change : m_curState->m_changeState) {
        if (change.m_condition.CheckChangeState(m_currentSelectStateEnum)) {
            // The action runs while the old state is still current. Returning after the swap
            // limits a call to one transition and ends the walk over the old state's list.
            change.m_exitAction();
            NormalChangeState(*change.m_nextState);
            return;
        }
    }
}

void MouseEventMgr::NormalChangeState(Plisk2MouseState& next) {
    m_curState->Exit();
    m_curState = &next;
    m_curState->Enter();
}

void MouseEventMgr::ChangeMouseEvent(MouseEventBase& handler) {
    // A gesture that nobody claimed is already with the normal handler, so returning to it causes
    // no Exit and Enter.
    if (&handler == m_curMouseEvnet) {
        return;
    }
    m_curMouseEvnet->Exit();
    m_curMouseEvnet = &handler;
    Debugger::Log("[vrom]切换鼠标事件:{0}", TypeName(typeid(handler)));
    handler.Enter();
}

void MouseEventMgr::NormalToPress() {
    // The first taker wins. If none accepts, the normal handler, current since the last gesture
    // ended, receives the press.
    for (const auto& handler : m_mouseEvent) {
        handler->m_go = m_pressedObject;
        if (handler->CanUseThisMouseEvent(m_pressedObject)) {
            ChangeMouseEvent(*handler);
            break;
        }
    }
    m_curMouseEvnet->NormalToPress();
}

void MouseEventMgr::PressToNormal() {
    m_curMouseEvnet->PressToNormal();
    // A click needs press and release on the same object; two empty hits also match. It must be
    // sent before the handler is replaced below.
    if (m_pressedObject == m_releasedObject) {
        m_curMouseEvnet->Click();
    }
    ChangeMouseEvent(m_normalMouseEvent);
}

void MouseEventMgr::DragToNormal() {
    m_curMouseEvnet->DragToNormal();
    ChangeMouseEvent(m_normalMouseEvent);
}

void MouseEventMgr::DoubleFingerToNormal() {
    m_curMouseEvnet->DoubleFingerToNormal();
    ChangeMouseEvent(m_normalMouseEvent);
}

}  // namespace dralm
