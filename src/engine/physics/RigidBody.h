#pragma once

#include "engine/physics/Collider.h"

namespace dralm {

/// Moves its object at a velocity, and slides the solid colliders on and below it along the walls
/// that they meet. It has no weight and never turns. It moves with every frame rather than with the
/// physics steps, so that a camera can follow it smoothly.
class RigidBody final : public Component {
public:
    void Describe(Fields& fields) override;

    const Vec3& Velocity() const { return m_velocity; }
    void SetVelocity(const Vec3& velocity) { m_velocity = velocity; }

    /// Only for those who ask: it does not change how the body moves.
    float Mass() const { return m_mass; }

    /// A kinematic body is moved by something else, and only makes its colliders report collisions.
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool isKinematic) { m_isKinematic = isKinematic; }

private:
    void OnFrame() override;
    void LeaveWalls(const Collider& collider);

    float m_mass = 1;
    bool m_isKinematic = false;
    LayerMask m_blockedBy = LayerMask::All();
    Vec3 m_velocity;
};

}  // namespace dralm
