/*
 * Turns the pointer into a joystick whose centre can move. A press sets the centre, Drag measures
 * the held pointer against it, and a release ends the touch and zeroes the axes.
 */
#include "battle/heroes/TouchInput.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"

namespace dralm {

namespace {

void PlacePicture(Ref<Transform> picture, const Vec2& screenPoint) {
    const Ref<Canvas> canvas = picture ? picture->GetComponentInParents<Canvas>() : nullptr;
    if (canvas) {
        picture->SetPosition(canvas->ScreenToWorld(screenPoint));
    }
}

}  // namespace

void TouchInput::Describe(Fields& fields) {
    fields("m_RadiusMiss", m_RadiusMiss);
    fields("m_RadiusRound", m_RadiusRound);
    fields("Node_Center", Node_Center);
    fields("Node_Touch", Node_Touch);
}

void TouchInput::Update() {
    if (!m_bEnable) {
        SetMouseDown(false);
        return;
    }
    if (Input::PointerDown() && !m_bIsMouseDown) {
        SetMouseDown(true);
        m_center = Input::PressPosition();
    }
    if (Input::PointerHeld() && m_bIsMouseDown) {
        Drag(Input::PointerPosition());
    }
    if (Input::PointerUp()) {
        StopTouch();
        m_axis = {};
    }
}

void TouchInput::Drag(const Vec2& pointer) {
    const Vec2 offset = pointer - m_center;
    const float distance = Distance(offset.x, offset.y);
    m_bIsAxis = distance >= m_RadiusMiss;
    if (m_bIsAxis) {
        if (distance >= m_RadiusRound) {
            // Pulls the centre along so that the pointer sits on the rim. With radius 30, centre
            // (0, 0) and pointer (50, 0), the centre moves to (20, 0) and the axis is (1, 0). A
            // pointer at (15, 0) leaves the centre alone and gives (0.5, 0).
            m_center = pointer - offset * (m_RadiusRound / distance);
        }
        m_axis = (pointer - m_center) / m_RadiusRound;
    }
    PlacePicture(Node_Center, m_center);
    PlacePicture(Node_Touch, pointer);
}

// Leaves the axes as they are; Update zeroes them itself on a release.
void TouchInput::StopTouch() {
    SetMouseDown(false);
    m_bIsAxis = false;
}

void TouchInput::SetMouseDown(bool down) {
    m_bIsMouseDown = down;
    for (const Ref<Transform>& picture : {Node_Center, Node_Touch}) {
        if (picture) {
            picture->Object().SetActive(down);
        }
    }
}

}  // namespace dralm
