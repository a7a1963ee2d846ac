/*
 * Carries its object from wherever it stands when Play is called towards a target in world or
 * local space, and reports the start and the end through two actions.
 */
#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Throws its object in an arc onto a point.
class ParabolicMove : public Component {
public:
    void Describe(Fields& fields) override;

    void Play(const Vec3& targetPos, bool isLocal);
    Vec3 GetStartSpeed(float totalTime, const Vec3& pointA, const Vec3& pointB) const;

    float m_moveTime = 0;
    // Added along y, so a negative value pulls down.
    float m_fly_g = -25;
    float m_fly_drag = 0;
    Action m_onFlyDone;
    Action m_onFlyStart;

private:
    void OnFrame() override;

    Vec3 m_fromPos;
    Vec3 m_speed;
    float m_time = 0;
    bool m_isFlying = false;
    bool m_isLocal = false;
};

}  // namespace dralm
