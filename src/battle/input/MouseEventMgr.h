#pragma once

#include <memory>
#include <vector>

#include "battle/input/MouseEventBase.h"

namespace dralm {

/// Tells presses, clicks, drags and pinches apart, and gives each gesture to the first handler that
/// wants the object on which it began.
class MouseEventMgr final : public Component, public DragHandler {
public:
    MouseEventMgr();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    static bool IsDoubleFingle();

    EPlisk2MouseState State() const { return m_curState->m_mouseState; }

    /// The handlers, in the order in which they are asked.
    std::vector<std::unique_ptr<MouseEventBase>> m_mouseEvent;

private:
    void OnFrame() override;

    void Request(EPlisk2MouseState state);
    /// How much further apart two fingers are than in the last frame.
    float TrackPinch();
    void CheckChangeState();
    void NormalChangeState(Plisk2MouseState& next);
    void ChangeMouseEvent(MouseEventBase& handler);

    void NormalToPress();
    void NormalToDoubleFinger() { m_curMouseEvnet->NormalToDoubleFinger(); }
    void PressToNormal();
    void PressToDrag() { m_curMouseEvnet->PressToDrag(); }
    void PressToDoubleFinger() { m_curMouseEvnet->PressToDoubleFinger(); }
    void DragToNormal();
    void DragToDoubleFinger() { m_curMouseEvnet->DragToDoubleFinger(); }
    void DoubleFingerToNormal();

    Plisk2MouseState m_normal{EPlisk2MouseState::Normal};
    Plisk2MouseState m_press{EPlisk2MouseState::Press};
    Plisk2MouseState m_drag{EPlisk2MouseState::Drag};
    Plisk2MouseState m_doubleFinger{EPlisk2MouseState::DoubleFinger};
    Plisk2MouseState* m_curState = &m_normal;
    EPlisk2MouseState m_currentSelectStateEnum = EPlisk2MouseState::Normal;  // what input asks for
    EPlisk2MouseState m_lastMouseState = EPlisk2MouseState::Normal;

    Ref<SceneObject> m_pressedObject;
    Ref<SceneObject> m_releasedObject;
    Vec2 m_dragDelta;
    float m_lastDistance = 0;  // between two fingers; 0 when not known

    MouseEvent_Normal m_normalMouseEvent;
    MouseEventBase* m_curMouseEvnet = &m_normalMouseEvent;
};

}  // namespace dralm
