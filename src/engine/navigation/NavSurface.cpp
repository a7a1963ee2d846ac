#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavWorld.h"

namespace dralm {

DRALM_COMPONENT(NavSurface);

void NavSurface::Describe(Fields& fields) {
    fields("ground", m_ground);
    fields("obstacles", m_obstacles);
    fields("agentRadius", m_agentRadius);
    fields("cellSize", m_cellSize);
}

void NavSurface::Validate() {
    if (m_cellSize < 0.05f || m_agentRadius < 0) {
        throw std::invalid_argument("cellSize must be at least 0.05 and agentRadius at least 0");
    }
}

void NavSurface::OnActivate() {
    NavWorld::Current().AddSurface(*this);
}

void NavSurface::OnFirstRun() {
    // A creation hook may have asked for the mesh before all colliders were there.
    NavWorld::Current().DropMesh();
}

void NavSurface::OnDeactivate() {
    NavWorld::Current().RemoveSurface(*this);
}

}  // namespace dralm
