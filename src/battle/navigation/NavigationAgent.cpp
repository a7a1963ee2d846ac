/*
 * Steers a walker by setting the NavAgent's velocity in each physics step while walking is on.
 * SetDestination gives the agent its goal, and the step follows the agent's desired direction
 * unless a ray finds an obstacle. Without a NavAgent the calls have no effect on movement.
 */
#include "battle/navigation/NavigationAgent.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"

namespace dralm {
namespace {

constexpr float MeshSearchDistance = 100;
constexpr float RepathDistance = 1;

}  // namespace

DRALM_COMPONENT(NavigationAgent);

void NavigationAgent::Describe(Fields& fields) {
    fields("m_layerMask", m_layerMask);
    fields("m_posY", m_posY);
    fields("m_checkDis", m_checkDis);
    fields("m_rotateAngle", m_rotateAngle);
}

void NavigationAgent::OnCreate() {
    m_navAgent = GetComponent<NavAgent>();
    if (m_navAgent) {
        m_navAgent->SetEnabled(true);
        m_moveSpeed = m_navAgent->Speed();
    }
}

bool NavigationAgent::IsMoving() const {
    return m_startMove && m_navAgent && m_navAgent->Velocity() != Vec3();
}

void NavigationAgent::StartNavigation() {
    SetWalking(true);
}

void NavigationAgent::StopNavigation() {
    SetWalking(false);
}

void NavigationAgent::SetWalking(bool walking) {
    m_startMove = walking;
    // Forgetting the goal makes the next SetDestination pass the distance test, even for the same
    // place.
    m_destination = m_maxDest;
    if (m_navAgent) {
        m_navAgent->SetSpeed(walking ? m_moveSpeed : 0);
    }
}

void NavigationAgent::SetDestination(const Vec3& position) {
    if (!m_navAgent || !m_navAgent->IsEnabled()) {
        return;
    }
    // Off the mesh, this call only warps the agent to where the object stands; the goal is not
    // stored, so a later call has to send it.
    if (!m_navAgent->IsOnMesh()) {
        m_navAgent->Warp(GetTransform().Position());
        return;
    }
    const auto point = Navigation::NearestPoint(position, MeshSearchDistance);
    if (point && glm::distance(*point, m_destination) > RepathDistance) {
        m_destination = *point;
        m_navAgent->SetDestination(*point);
    }
}

void NavigationAgent::OnPhysicsStep() {
    if (!m_startMove || !m_navAgent) {
        return;
    }
    const Vec3 forward = GetTransform().Forward();
    if (!CheckBlock(forward)) {
        m_navAgent->SetVelocity(Normalized(m_navAgent->DesiredVelocity()) * m_moveSpeed);
        return;
    }
    // Tries one side, then the other: with 30 degrees, +30 first and -30 if that is blocked. If
    // both are, the walker stands still but keeps the second heading, and the next step probes
    // from there.
    Vec3 side = FromAngleAxis(m_rotateAngle, Axis::Up) * forward;
    bool isBlocked = CheckBlock(side);
    if (isBlocked) {
        side = FromAngleAxis(-m_rotateAngle, Axis::Up) * forward;
        isBlocked = CheckBlock(side);
    }
    GetTransform().SetForward(side);
    m_navAgent->SetVelocity(isBlocked ? Vec3() : side * m_moveSpeed);
}

bool NavigationAgent::CheckBlock(const Vec3& direction) const {
    const Vec3 origin = GetTransform().Position() + Axis::Up * m_posY;
    return Physics::Raycast(origin, direction, m_checkDis, m_layerMask).has_value();
}

}  // namespace dralm
