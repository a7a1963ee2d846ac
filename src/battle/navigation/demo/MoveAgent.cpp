/*
 * Switches one walker between path-finding agent while it walks and carving obstacle while it
 * stands. Claiming a point enters this walker there as its visitor, and each frame of the walk
 * checks that the entry still holds. Losing the point starts a new search; coming close enough
 * ends the walk. The switches run as routines across a physics step.
 */
#include "battle/navigation/demo/MoveAgent.h"

#include "battle/navigation/demo/FindPathManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

constexpr float ArrivalDistance = 0.1f;

}  // namespace

DRALM_COMPONENT(MoveAgent);

void MoveAgent::OnCreate() {
    m_agent = GetComponent<NavAgent>();
    m_obstacle = GetComponent<NavObstacle>();
    m_agent->SetEnabled(false);
    m_obstacle->SetEnabled(false);
}

void MoveAgent::OnFrame() {
    if (m_isWalking) {
        CheckDestinationIsFree();
    }
}

void MoveAgent::CheckDestinationIsFree() {
    // If the search finds nothing free, m_isWalking stays true and the next frame searches again.
    if (!m_destination || m_destination->m_moveAgent != this) {
        FindFreeDestination();
    } else if (m_destination->GetDistanceFrom(GetTransform().Position()) <= ArrivalDistance) {
        StopNavigaion();
    }
}

void MoveAgent::FindFreeDestination() {
    const Vec3 position = GetTransform().Position();
    if (Destination free = FindPathManager::Instance()->GetNearestDestination(position)) {
        SetDestination(std::move(free));
        StartNavigation();
    }
}

void MoveAgent::SetDestination(Destination destination) {
    // Only an entry that still names this walker is cleared; otherwise the point's new holder
    // would lose it.
    if (m_destination && m_destination->m_moveAgent == this) {
        m_destination->SetVistor(nullptr);
    }
    m_destination = std::move(destination);
    if (m_destination) {
        m_destination->SetVistor(this);
    }
}

void MoveAgent::StartNavigation() {
    m_isWalking = true;
    m_switching.Stop();
    m_switching = StartRoutine(OnStartNavigation());
}

void MoveAgent::StopNavigaion() {
    m_isWalking = false;
    // A start still waiting for its physics step would otherwise enable the agent after this stop.
    m_switching.Stop();
    m_switching = StartRoutine(OnStopNavigaion());
}

Routine MoveAgent::OnStartNavigation() {
    SetBlocking(false);
    co_await NextPhysicsStep();  // for its own hole in the mesh to close
    m_agent->SetEnabled(true);
    if (m_destination) {
        m_agent->SetDestination(m_destination->m_position);
    }
}

Routine MoveAgent::OnStopNavigaion() {
    SetBlocking(true);
    co_await NextPhysicsStep();
    m_agent->SetEnabled(false);
}

void MoveAgent::SetBlocking(bool blocking) {
    m_obstacle->SetCarving(blocking);
    m_obstacle->SetEnabled(blocking);
}

}  // namespace dralm
