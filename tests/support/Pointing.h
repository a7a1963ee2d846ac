#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"

namespace dralm {

/// Presses and releases the pointer in the middle of the object; the next frame acts on it.
inline void PostClick(const SceneObject& object) {
    Input::PostPointerDown(Canvas::ScreenArea(object).Center());
    Input::PostPointerUp(Canvas::ScreenArea(object).Center());
}

}  // namespace dralm
