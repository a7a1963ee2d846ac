// The handlers to which a MouseEventMgr gives a gesture, and the components that mark their
// objects.
#pragma once

#include "battle/input/Plisk2MouseState.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Component.h"

namespace dralm {

class MouseEventBase {
public:
    virtual ~MouseEventBase() = default;

    /// Whether it takes the gesture that begins on this object, which may be none.
    virtual bool CanUseThisMouseEvent(Ref<SceneObject> object) const = 0;

    virtual void Enter() {}
    virtual void Update(const Vec2& /*moveDelta*/, float /*twoFingerDelta*/) {}
    virtual void Exit() {}
    virtual void Click() {}

    virtual void NormalToPress() { m_mouseState = EPlisk2MouseState::Press; }
    virtual void NormalToDoubleFinger() { m_mouseState = EPlisk2MouseState::DoubleFinger; }
    virtual void PressToNormal() { m_mouseState = EPlisk2MouseState::Normal; }
    virtual void PressToDrag() { m_mouseState = EPlisk2MouseState::Drag; }
    virtual void PressToDoubleFinger() { m_mouseState = EPlisk2MouseState::DoubleFinger; }
    virtual void DragToNormal() { m_mouseState = EPlisk2MouseState::Normal; }
    virtual void DragToDoubleFinger() { m_mouseState = EPlisk2MouseState::DoubleFinger; }
    virtual void DoubleFingerToNormal() { m_mouseState = EPlisk2MouseState::Normal; }

    EPlisk2MouseState m_mouseState = EPlisk2MouseState::Normal;
    Ref<SceneObject> m_go;  // the object that was last offered to it
};

/// Has the gestures that no other handler wants.
class MouseEvent_Normal final : public MouseEventBase {
public:
    bool CanUseThisMouseEvent(Ref<SceneObject>) const override { return true; }
};

class MouseEvent_BackGround final : public MouseEventBase {
public:
    bool CanUseThisMouseEvent(Ref<SceneObject> object) const override;
};

/// Makes its object something that the pointer can press and drag.
class MouseEventObjBase : public Component, public DragHandler {
public:
    void OnDrag(const PointerEvent&) override {}
};

/// Marks the objects of MouseEvent_BackGround.
class DragBackground final : public MouseEventObjBase {};

}  // namespace dralm
