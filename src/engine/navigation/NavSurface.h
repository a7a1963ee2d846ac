#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace dralm {

/// Gives a level its navigation mesh: the tops of the solid box colliders on the ground layers,
/// less the solid colliders on the obstacle layers, as they stand when the level starts, and less
/// every NavObstacle. Of several surfaces the one shown last counts.
class NavSurface final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    LayerMask m_ground = LayerMask::Of({"Ground"});
    LayerMask m_obstacles = LayerMask::Of({"Obstacle"});
    float m_agentRadius = 0.5f;  // the distance that the mesh keeps from edges and obstacles
    float m_cellSize = 0.25f;

private:
    void OnActivate() override;
    void OnFirstRun() override;
    void OnDeactivate() override;
};

}  // namespace dralm
