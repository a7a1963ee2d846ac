/*
 * Ties surfaces, obstacles and agents to one mesh and one crowd, which are made and dropped
 * together. Changes only mark tiles or drop the mesh; the work is done in Mesh(), which the other
 * uses go through, so several changes between two uses cost one update.
 */
#include "engine/navigation/NavWorld.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"

namespace dralm {

NavWorld& NavWorld::Current() {
    static PerRun<NavWorld> world;
    return *world;
}

NavWorld::NavWorld() {
    Engine::At(Phase::Navigation).Add(this, &NavWorld::Advance);
}

void NavWorld::AddSurface(NavSurface& surface) {
    m_surfaces.push_back(&surface);
    DropMesh();
}

void NavWorld::RemoveSurface(NavSurface& surface) {
    std::erase(m_surfaces, &surface);
    DropMesh();
}

// Agents leave the crowd while it still exists, and the crowd goes before the mesh it was made
// from. The holes stay in m_holes for the next mesh.
void NavWorld::DropMesh() {
    if (m_crowd) {
        for (NavAgent* agent : m_agents) {
            m_crowd->Remove(*agent);
        }
    }
    m_crowd.reset();
    m_mesh.reset();
}

// Marks both the old and the new place, as the tiles at the old one have to be filled in again.
void NavWorld::SetHole(const Tracked& owner, const std::optional<Shape>& hole) {
    if (const auto old = m_holes.extract(owner.Id()); old && m_mesh) {
        m_mesh->MarkChanged(old.mapped());
    }
    if (hole) {
        m_holes.emplace(owner.Id(), *hole);
    }
    if (hole && m_mesh) {
        m_mesh->MarkChanged(*hole);
    }
}

void NavWorld::RemoveAgent(NavAgent& agent) {
    std::erase(m_agents, &agent);
    if (m_crowd) {
        m_crowd->Remove(agent);
    }
}

NavMesh* NavWorld::Mesh() {
    if (!m_mesh && !m_surfaces.empty()) {
        BuildMesh();
    }
    // A new mesh starts out stale, so it gets its first polygons and the known holes here. Agents
    // are placed again because remade tiles have new polygon references.
    if (m_mesh && m_mesh->IsStale()) {
        std::vector<Shape> holes;
        for (const auto& [owner, hole] : m_holes) {
            holes.push_back(hole);
        }
        m_mesh->Update(holes);
        for (NavAgent* agent : m_agents) {
            m_crowd->PlaceAgain(*agent);
        }
    }
    return m_mesh.get();
}

Crowd* NavWorld::CrowdWith(NavAgent& agent) {
    // Mesh() has to come before m_crowd is used, since it may create the crowd.
    return agent.IsRunning() && Mesh() && m_crowd->Place(agent) ? m_crowd.get() : nullptr;
}

void NavWorld::BuildMesh() {
    const NavSurface& surface = *m_surfaces.back();
    NavMesh::Layout layout{.agentRadius = surface.m_agentRadius, .cellSize = surface.m_cellSize};
    for (const Ref<Collider>& floor : Physics::CollidersOn(surface.m_ground, Triggers::Ignore)) {
        if (floor.As<BoxCollider>()) {
            layout.floors.push_back(floor->WorldShape());
        }
    }
    for (const Ref<Collider>& wall : Physics::CollidersOn(surface.m_obstacles, Triggers::Ignore)) {
        layout.walls.push_back(wall->WorldShape());
    }
    // NavMesh throws without floors. Here the mesh stays null instead, and the next use tries
    // again.
    if (!layout.floors.empty()) {
        m_mesh = std::make_unique<NavMesh>(std::move(layout));
        m_crowd = std::make_unique<Crowd>(*m_mesh);
    }
}

void NavWorld::Advance() {
    if (Mesh() && !m_agents.empty() && Time::Delta() > 0) {
        m_crowd->Advance(m_agents, Time::Delta());
    }
}

}  // namespace dralm
