/*
 * Draws random points over a polygon on the ground. UpdateVertices collects the corners and their
 * bounding box, GetRandomPosInPolygon draws from that box, and CheckIsInsidePolygon tests the way
 * from the point to the centre against the edges. Only x and z count; the height is a fixed
 * setting. The corners must be collected before a point is drawn.
 */
#include "battle/stones/PolygonArea.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace dralm {

DRALM_COMPONENT(PolygonArea);
DRALM_COMPONENT(TestPolygonArea);

void PolygonArea::Describe(Fields& fields) {
    fields("m_polygonParent", m_polygonParent);
    fields("m_defaultYPos", m_defaultYPos);
}

void PolygonArea::UpdateVertices() {
    m_vertices.clear();
    if (!m_polygonParent) {
        return;
    }
    for (const SceneObject* corner : m_polygonParent->Object().SelfAndDescendants()) {
        if (corner == &m_polygonParent->Object()) {
            continue;
        }
        const Vec3 point = corner->GetTransform().Position();
        // The first corner sets all four bounds; starting from 0 would stretch the box to the
        // origin.
        const bool isFirst = m_vertices.empty();
        m_minXPos = isFirst ? point.x : std::min(m_minXPos, point.x);
        m_maxXPos = isFirst ? point.x : std::max(m_maxXPos, point.x);
        m_minZPos = isFirst ? point.z : std::min(m_minZPos, point.z);
        m_maxZPos = isFirst ? point.z : std::max(m_maxZPos, point.z);
        m_vertices.emplace_back(&corner->GetTransform());
    }
}

Vec3 PolygonArea::GetRandomPosInPolygon() const {
    const float x = Random().Range(m_minXPos, m_maxXPos);
    const float z = Random().Range(m_minZPos, m_maxZPos);
    const Vec3 drawn(x, m_defaultYPos, z);
    Vec3 border;
    // With fewer than three corners the border stays zero, so the result lies at x 0 and z 0.
    return CheckIsInsidePolygon(drawn, border) ? drawn : Vec3(border.x, m_defaultYPos, border.z);
}

bool PolygonArea::CheckIsInsidePolygon(const Vec3& position, Vec3& contractPoint) const {
    contractPoint = {};
    if (m_vertices.size() < 3) {
        return false;
    }
    const Vec3 centre = m_polygonParent->Position();
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        const Vec3 from = m_vertices[i]->Position();
        // The modulo closes the ring: with four corners the last edge runs from 3 to 0.
        const Vec3 to = m_vertices[(i + 1) % m_vertices.size()]->Position();
        if (GetIntersection(position, centre, from, to, contractPoint) == 1) {
            return false;
        }
    }
    return true;
}

int PolygonArea::GetIntersection(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                                 Vec3& contractPoint) {
    const auto cross = [](const Vec3& first, const Vec3& second) {
        return first.x * second.z - first.z * second.x;
    };
    // On x and z, with a (4, 0), b (0, 0), c (2, -2) and d (2, 2) this is -16. Both fractions
    // become 0.5, so the segments cross at (2, 0).
    const float denominator = cross(b - a, d - c);
    if (denominator == 0) {
        return 0;
    }
    // Fractions of the segments are compared, as coordinates would round off an edge along an axis.
    const float alongAB = cross(c - a, d - c) / denominator;
    const float alongCD = cross(c - a, b - a) / denominator;
    // Written even when the answer is -1, so it has a meaning only after a 1.
    contractPoint = {a.x + (b.x - a.x) * alongAB, 0, a.z + (b.z - a.z) * alongAB};
    return alongAB >= 0 && alongAB <= 1 && alongCD >= 0 && alongCD <= 1 ? 1 : -1;
}

void TestPolygonArea::Describe(Fields& fields) {
    fields("m_polygonArea", m_polygonArea);
    fields("m_getRandomArea", m_getRandomArea);
    fields("position", position);
}

void TestPolygonArea::OnFrame() {
    if (m_getRandomArea) {
        m_getRandomArea = false;
        position.push_back(m_polygonArea->GetRandomPosInPolygon());
    }
}

}  // namespace dralm
