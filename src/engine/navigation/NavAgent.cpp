/*
 * Holds an agent's settings and destination, and hands the planning of its way to the crowd that
 * `NavWorld` finds for it. The destination is changed before `Plan` is called, since the crowd
 * reads it from the agent; an unset one makes it head for nowhere.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavWorld.h"
#include "engine/scene/Transform.h"

namespace dralm {

DRALM_COMPONENT(NavAgent);

void NavAgent::Describe(Fields& fields) {
    fields("radius", m_radius);
    fields("speed", m_speed);
    fields("acceleration", m_acceleration);
    fields("angularSpeed", m_angularSpeed);
    fields("stoppingDistance", m_stoppingDistance);
    fields("avoidance", m_avoidance);
}

void NavAgent::Validate() {
    // `Crowd` also takes an acceleration of 0 as the mark of a walker that holds its course for a
    // step.
    if (m_radius <= 0 || m_acceleration <= 0) {
        throw std::invalid_argument("an agent's radius and acceleration must be above 0");
    }
}

bool NavAgent::IsOnMesh() {
    return NavWorld::Current().CrowdWith(*this) != nullptr;
}

bool NavAgent::Warp(const Vec3& position) {
    ResetPath();
    m_velocity = {};
    GetTransform().SetPosition(position);
    return IsOnMesh();
}

bool NavAgent::SetDestination(const Vec3& destination) {
    Crowd* crowd = NavWorld::Current().CrowdWith(*this);
    // Asking again for the same destination plans nothing but still returns true. Without a crowd
    // the destination is not kept.
    if (crowd && m_destination != destination) {
        m_destination = destination;
        crowd->Plan(*this);
    }
    return crowd != nullptr;
}

void NavAgent::ResetPath() {
    m_destination.reset();
    m_desiredVelocity = {};
    if (Crowd* crowd = NavWorld::Current().CrowdWith(*this)) {
        crowd->Plan(*this);
    }
}

Vec3 NavAgent::Destination() const {
    return m_destination.value_or(GetTransform().Position());
}

void NavAgent::OnActivate() {
    NavWorld::Current().AddAgent(*this);
}

void NavAgent::OnDeactivate() {
    NavWorld::Current().RemoveAgent(*this);
    ResetPath();
    m_velocity = {};
    m_stopped = false;
}

}  // namespace dralm
