#pragma once

#include <optional>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace dralm {

/// Cuts a hole in the navigation mesh while it is enabled, shown and carving: a box of `size`, or
/// a circle when it has a `radius`. For what comes and goes, such as a building that can fall.
class NavObstacle final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsCarving() const { return m_carving; }
    void SetCarving(bool carving);

private:
    void OnActivate() override { Refresh(); }
    void OnLateFrame() override { Refresh(); }
    void OnDeactivate() override { Refresh(); }

    void Refresh();
    Shape WorldShape() const;

    Vec3 m_center;
    Vec3 m_size{1, 1, 1};
    float m_radius = 0;
    bool m_carving = true;
    std::optional<Shape> m_carved;
};

}  // namespace dralm
