#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace dralm {

/// Walks its object over the navigation mesh to a destination, round obstacles and other agents.
/// It moves after the frame hooks. An object that something else has moved goes on from there.
/// One with a radius above 1 is a giant, which shoves the others aside and is not moved by them.
/// Disabling or hiding the agent clears its destination, its velocity and its stop.
class NavAgent final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    /// False while disabled, without a mesh, or when the object stands too far from it.
    bool IsOnMesh();
    /// Puts the agent on the mesh near that point, without a destination. False when it cannot.
    bool Warp(const Vec3& position);

    /// Cheap enough for every frame. A point inside an obstacle leads to the side that faces the
    /// agent, and one that cannot be reached as near as possible. False when not on the mesh.
    bool SetDestination(const Vec3& destination);
    void ResetPath();
    bool HasPath() const { return m_destination.has_value(); }
    /// As it was given; the agent's own position when there is none.
    Vec3 Destination() const;

    /// A stopped agent keeps its destination.
    bool IsStopped() const { return m_stopped; }
    void SetStopped(bool stopped) { m_stopped = stopped; }

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    float Radius() const { return m_radius; }

    /// Agents of one team that press into each other step round each other; those of different
    /// teams hold their ground.
    int Team() const { return m_team; }
    void SetTeam(int team) { m_team = team; }

    const Vec3& Velocity() const { return m_velocity; }
    /// The agent goes on from this velocity, changing it by its acceleration.
    void SetVelocity(const Vec3& velocity) { m_velocity = velocity; }
    /// What the path and the neighbours asked for in the last frame; zero on arrival.
    const Vec3& DesiredVelocity() const { return m_desiredVelocity; }

private:
    friend class Crowd;

    void OnActivate() override;
    void OnDeactivate() override;

    float m_radius = 0.5f;
    float m_speed = 3.5f;
    float m_acceleration = 60;
    float m_angularSpeed = 720;  // degrees a second towards the velocity; 0 leaves the facing alone
    float m_stoppingDistance = 0;
    bool m_avoidance = true;  // steer round other agents, rather than only push them aside
    int m_team = 0;

    std::optional<Vec3> m_destination;
    bool m_stopped = false;
    Vec3 m_velocity;
    Vec3 m_desiredVelocity;
    int m_slot = -1;                 // in the crowd, while on the mesh
    std::optional<Vec3> m_placedAt;  // where the crowd last saw or put the object
};

}  // namespace dralm
