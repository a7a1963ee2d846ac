#pragma once

#include <map>

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavSurface.h"

namespace dralm {

/// Knows the running surfaces, obstacles and agents, and keeps a mesh and a crowd up to date with
/// them. Both are made when they are first needed.
class NavWorld final : public Tracked {
public:
    static NavWorld& Current();

    NavWorld();

    void AddSurface(NavSurface& surface);
    void RemoveSurface(NavSurface& surface);
    /// Makes the next use read the colliders again.
    void DropMesh();

    /// Nothing fills the owner's hole again.
    void SetHole(const Tracked& owner, const std::optional<Shape>& hole);

    void AddAgent(NavAgent& agent) { m_agents.push_back(&agent); }
    void RemoveAgent(NavAgent& agent);

    /// Null without a surface or without ground.
    NavMesh* Mesh();
    /// The crowd with that agent in its place; null when the agent is not on the mesh.
    Crowd* CrowdWith(NavAgent& agent);

private:
    void BuildMesh();
    void Advance();

    std::vector<NavSurface*> m_surfaces;
    std::map<std::uint64_t, Shape> m_holes;  // by their owners' ids
    std::vector<NavAgent*> m_agents;
    std::unique_ptr<NavMesh> m_mesh;
    std::unique_ptr<Crowd> m_crowd;
};

}  // namespace dralm
