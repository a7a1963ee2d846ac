#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace dralm {

/// Finds the nearest of many round bodies without measuring the way to each. A k-d tree over the
/// ground plane, cheap enough to be built anew in every frame.
class NearestSoldierIndex {
public:
    struct Body {
        Vec3 position;
        float radius = 0;
        int number = 0;  // not negative
    };

    void Build(std::vector<Body> bodies);
    /// Far cheaper than building again without it.
    void Remove(int number);

    /// The number of the body whose surface is nearest and at most `range` away, the highest
    /// among equals; -1 when there is none.
    int Find(const Vec3& from, float range) const;

private:
    /// A rectangle on the ground around a run of bodies. Node n has its halves at 2n+1 and 2n+2.
    struct Node {
        Vec2 low;
        Vec2 high;
    };
    struct Search {
        Vec3 from;
        float gap = 0;
        int number = -1;
    };

    void Split(std::size_t node, std::span<Body> bodies);
    float SquaredDistance(std::size_t node, const Vec3& from) const;
    void Visit(std::size_t node, std::span<const Body> bodies, Search& search) const;

    std::vector<Body> m_bodies;
    std::vector<Node> m_nodes;
    float m_largestRadius = 0;
};

}  // namespace dralm
