#pragma once

#include "engine/scene/Transform.h"

namespace dralm {

/// The joystick. It is centred where the finger lands, and follows a finger that goes further than
/// its radius.
class TouchInput {
public:
    void Describe(Fields& fields);

    /// Once a frame.
    void Update();

    bool IsMouseDown() const { return m_bIsMouseDown; }
    /// Whether the finger is outside the dead zone. Inside it the axes keep their last values.
    bool IsAnyInput() const { return m_bIsAxis; }
    float GetAxisX() const { return m_axis.x; }
    float GetAxisY() const { return m_axis.y; }

    void StopTouch();
    void SetEnable(bool enable) { m_bEnable = enable; }

    static float Distance(float a, float b) { return glm::length(Vec2(a, b)); }

    float m_RadiusMiss = 5;  // both in screen pixels
    float m_RadiusRound = 30;
    Ref<Transform> Node_Center;
    Ref<Transform> Node_Touch;

private:
    void Drag(const Vec2& pointer);
    /// The pictures show only under a finger.
    void SetMouseDown(bool down);

    bool m_bEnable = true;
    bool m_bIsMouseDown = false;
    bool m_bIsAxis = false;
    Vec2 m_center;
    Vec2 m_axis;
};

}  // namespace dralm
