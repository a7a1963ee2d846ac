/*
 * Compares the obstacle's present shape with the hole it last handed to NavWorld, on activation,
 * in each late frame and on deactivation, and passes on only real changes.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/NavWorld.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

/// Remaking tiles is costly, so a hole stays where it is until its obstacle has moved this far.
constexpr float Tolerance = 0.25f;

// Looks at the bounds alone, so a square box turned by 90 degrees counts as unmoved.
bool Alike(const Shape& first, const Shape& second) {
    const Bounds one = first.GetBounds();
    const Bounds other = second.GetBounds();
    return glm::distance(one.min, other.min) < Tolerance &&
           glm::distance(one.max, other.max) < Tolerance;
}

}  // namespace

DRALM_COMPONENT(NavObstacle);

void NavObstacle::Describe(Fields& fields) {
    fields("center", m_center);
    fields("size", m_size);
    fields("radius", m_radius);
    fields("carving", m_carving);
}

void NavObstacle::SetCarving(bool carving) {
    m_carving = carving;
    Refresh();
}

void NavObstacle::Refresh() {
    const auto hole = IsRunning() && m_carving ? std::optional(WorldShape()) : std::nullopt;
    // The comparison is with the carved hole, not the last frame, so slow movement adds up: at 0.1
    // a frame the third frame recarves. The first test also ensures that m_carved has a value when
    // Alike reads it.
    if (hole.has_value() != m_carved.has_value() || (hole && !Alike(*hole, *m_carved))) {
        m_carved = hole;
        NavWorld::Current().SetHole(*this, hole);
    }
}

Shape NavObstacle::WorldShape() const {
    const Transform& transform = GetTransform();
    const Vec3 center = transform.ToWorld(m_center);
    const Vec3 scale = transform.WorldScale();
    return m_radius > 0 ? Shape::Sphere(center, m_radius * std::max(scale.x, scale.z))
                        : Shape::Box(center, m_size * scale * 0.5f, transform.Rotation());
}

}  // namespace dralm
