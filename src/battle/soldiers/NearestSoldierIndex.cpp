/*
 * Sorts bodies into a tree of ground rectangles and searches it for the smallest gap between a
 * point and a body's surface. The tree's shape is not stored: it follows from halving the count of
 * m_bodies again and again, so Split and Visit must halve in the same way. Gaps are measured in
 * three dimensions but boxes on the ground only, which can make a box look nearer than its bodies,
 * not farther.
 */
#include "battle/soldiers/NearestSoldierIndex.h"

#include <algorithm>
#include <glm/common.hpp>

namespace dralm {
namespace {

constexpr std::size_t LeafSize = 8;
constexpr int Removed = -1;
/// Keeps rounding from ruling out a body that ties with the best so far.
constexpr float Slack = 0.01f;

Vec2 OnGround(const Vec3& position) {
    return {position.x, position.z};
}

}  // namespace

void NearestSoldierIndex::Build(std::vector<Body> bodies) {
    m_bodies = std::move(bodies);
    m_largestRadius = 0;
    for (const Body& body : m_bodies) {
        m_largestRadius = std::max(m_largestRadius, body.radius);
    }
    if (!m_bodies.empty()) {
        Split(0, m_bodies);
    }
}

void NearestSoldierIndex::Remove(int number) {
    const auto found = std::ranges::find(m_bodies, number, &Body::number);
    if (found != m_bodies.end()) {
        // The entry stays in place, because erasing it would shift the halves that Visit works out
        // from the count. The boxes may now be larger than needed, which costs time but changes no
        // result.
        found->number = Removed;
    }
}

int NearestSoldierIndex::Find(const Vec3& from, float range) const {
    Search search{from, range};
    if (!m_bodies.empty()) {
        Visit(0, m_bodies, search);
    }
    return search.number;
}

void NearestSoldierIndex::Split(std::size_t node, std::span<Body> bodies) {
    Node box{OnGround(bodies[0].position), OnGround(bodies[0].position)};
    for (const Body& body : bodies) {
        box.low = glm::min(box.low, OnGround(body.position));
        box.high = glm::max(box.high, OnGround(body.position));
    }
    // Does not shrink, so boxes of a larger earlier build may remain; Visit follows the present
    // count and does not reach them.
    m_nodes.resize(std::max(m_nodes.size(), node + 1));
    m_nodes[node] = box;
    if (bodies.size() <= LeafSize) {
        return;
    }

    const Vec2 size = box.high - box.low;
    const auto axis = size.x > size.y ? &Vec3::x : &Vec3::z;
    // Seventeen bodies split into 8 and 9: the 8 are a leaf at node 1, the 9 split again into 4
    // and 5 at nodes 5 and 6.
    const std::size_t half = bodies.size() / 2;
    std::ranges::nth_element(bodies, bodies.begin() + half, {},
                             [axis](const Body& body) { return body.position.*axis; });
    Split(2 * node + 1, bodies.first(half));
    Split(2 * node + 2, bodies.subspan(half));
}

float NearestSoldierIndex::SquaredDistance(std::size_t node, const Vec3& from) const {
    const Vec2 point = OnGround(from);
    // Clamping leaves a point inside the box where it is, so its distance is 0.
    const Vec2 offset = point - glm::clamp(point, m_nodes[node].low, m_nodes[node].high);
    return glm::dot(offset, offset);
}

void NearestSoldierIndex::Visit(std::size_t node, std::span<const Body> bodies,
                                Search& search) const {
    // A large body can have its centre beyond the gap and still win, so the largest radius widens
    // the reach. With a gap of 5 and a largest radius of 2, a box 8 away is skipped and one 6 away
    // is searched.
    const float reach = search.gap + m_largestRadius + Slack;
    if (SquaredDistance(node, search.from) > reach * reach) {
        return;
    }
    if (bodies.size() <= LeafSize) {
        for (const Body& body : bodies) {
            if (body.number == Removed) {
                continue;
            }
            const float gap = glm::distance(search.from, body.position) - body.radius;
            // The gap starts as the range and the number as -1, so a body exactly at the range is
            // still accepted.
            if (gap < search.gap || (gap == search.gap && body.number > search.number)) {
                search.gap = gap;
                search.number = body.number;
            }
        }
        return;
    }

    // The nearer half first: what it finds mostly rules out the other.
    const std::size_t half = bodies.size() / 2;
    const std::size_t first = 2 * node + 1;
    const std::size_t second = first + 1;
    if (SquaredDistance(first, search.from) <= SquaredDistance(second, search.from)) {
        Visit(first, bodies.first(half), search);
        Visit(second, bodies.subspan(half), search);
    } else {
        Visit(second, bodies.subspan(half), search);
        Visit(first, bodies.first(half), search);
    }
}

}  // namespace dralm
