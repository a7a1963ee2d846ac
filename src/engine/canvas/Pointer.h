// How components of a canvas hear the pointer. Their object's rectangle takes presses; it needs no
// picture. What an object does not handle itself goes to the nearest parent that does.
#pragma once

#include "engine/scene/SceneObject.h"

namespace dralm {

struct PointerEvent {
    Vec2 position;  // in pixels, like the next two
    Vec2 pressPosition;
    Vec2 delta;
    /// What is under the pointer now.
    Ref<SceneObject> hit;
};

class PointerHandler {
public:
    /// When false, presses pass as if the component were not there.
    virtual bool TakesPointer() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Ends every press, also one that another object's drag takes over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release of a press that began and ended on the object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// A drag begins once the pressed pointer has moved a little.
class DragHandler : public PointerHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace dralm
