#pragma once

#include "battle/heroes/BasicBehaviour.h"
#include "battle/heroes/TouchInput.h"

namespace dralm {

class RigidBody;

/// Walks the blue hero where the joystick points: up is +x, right is -z.
class MoveBehavior : public BasicBehaviour {
public:
    void Describe(Fields& fields) override;

    void OnUpdated() override;
    void Cancel() override;
    void StopMove();

    float m_moveSpeed = 20;
    TouchInput m_touchInput;

private:
    void OnPhysicsStep() override;

    void TurnTowards(float axisX, float axisY);

    Ref<RigidBody> m_rigidbody;
    bool m_isMoving = false;
    Vec3 m_velocity;
};

}  // namespace dralm
