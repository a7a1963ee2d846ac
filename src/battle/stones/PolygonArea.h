#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace dralm {

/// An area of the ground. Every straight line from its centre must leave it only once.
class PolygonArea : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateVertices();
    /// A point high above the area. One drawn outside is pulled onto the border.
    Vec3 GetRandomPosInPolygon() const;
    /// When false, `contractPoint` is where the way from the position to the centre enters.
    bool CheckIsInsidePolygon(const Vec3& position, Vec3& contractPoint) const;

    /// Of the segments ab and cd on the ground: 1 when they cross, at `contractPoint`, -1 when they
    /// pass each other, 0 when they are parallel.
    static int GetIntersection(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                               Vec3& contractPoint);

    const std::vector<Ref<Transform>>& Vertices() const { return m_vertices; }

private:
    void OnCreate() override { UpdateVertices(); }

    Ref<Transform> m_polygonParent;  // the centre; its descendants are the corners
    std::vector<Ref<Transform>> m_vertices;
    float m_maxXPos = 0;
    float m_minXPos = 0;
    float m_minZPos = 0;
    float m_maxZPos = 0;
    float m_defaultYPos = 100;
};

/// For trying out an area: draws one point each time its switch is set.
class TestPolygonArea : public Component {
public:
    void Describe(Fields& fields) override;

    bool m_getRandomArea = false;
    std::vector<Vec3> position;

private:
    void OnFrame() override;

    Ref<PolygonArea> m_polygonArea;
};

}  // namespace dralm
