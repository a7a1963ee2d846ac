/*
 * Turns the joystick into walking: frame updates read the touch and store a velocity, and the
 * physics step hands it to the rigid body.
 */
#include "battle/heroes/MoveBehavior.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"

namespace dralm {

DRALM_COMPONENT(MoveBehavior);

namespace {
constexpr float TurnRate = 8;
}

void MoveBehavior::Describe(Fields& fields) {
    fields("m_moveSpeed", m_moveSpeed);
    fields("m_touchInput", m_touchInput);
    fields("m_rigidbody", m_rigidbody);
}

void MoveBehavior::OnUpdated() {
    if (!m_character->CanMove()) {
        // Drops the touch as well, so a hero that can move again waits for a new press.
        Cancel();
        return;
    }
    m_touchInput.Update();
    // A finger that slides back into the dead zone does not stop the hero, as the axes keep their
    // values. Only lifting it leads to StopMove.
    if (m_touchInput.IsMouseDown()) {
        if (m_touchInput.IsAnyInput()) {
            m_isMoving = true;
            m_character->PlayMoveAnim();
        }
        m_velocity = {m_touchInput.GetAxisY(), 0, -m_touchInput.GetAxisX()};
        TurnTowards(m_touchInput.GetAxisX(), m_touchInput.GetAxisY());
    } else if (!m_touchInput.IsAnyInput()) {
        StopMove();
    }
}

void MoveBehavior::TurnTowards(float axisX, float axisY) {
    if (axisY == 0) {
        return;
    }
    // The hero's parent, its birth point, faces where the joystick's up leads.
    const Quat target = FromEuler({0, std::atan2(axisX, axisY) * RadiansToDegrees, 0});
    Transform& transform = GetTransform();
    // Covers a share of the remaining angle, about 0.13 at 60 frames a second, so the turn slows
    // as it nears the target.
    transform.SetLocalRotation(Slerp(transform.LocalRotation(), target, Time::Delta() * TurnRate));
}

void MoveBehavior::Cancel() {
    m_touchInput.StopTouch();
    StopMove();
}

void MoveBehavior::StopMove() {
    if (m_isMoving) {
        m_isMoving = false;
        m_character->StopMoveAnim();
    }
}

void MoveBehavior::OnPhysicsStep() {
    // CanMove is asked again because the state may have changed since the last frame update.
    const bool walks = m_isMoving && m_character->CanMove();
    m_rigidbody->SetVelocity(walks ? m_velocity * m_moveSpeed : Vec3());
}

}  // namespace dralm
