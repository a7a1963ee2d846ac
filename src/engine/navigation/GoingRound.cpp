/*
 * Works out, on the ground plane, how a walker slides along a giant's rim. The constructor fixes
 * the next place to head for, the heading and the inward direction; the remaining methods derive
 * from these and change nothing. `Barring` decides first whether there is anything to go round,
 * then `Arc` and `Place` give the spots to test for room, and `Tangent` and `Stride` the move
 * itself.
 */
#include "engine/navigation/GoingRound.h"

#include <algorithm>
#include <cmath>

namespace dralm {

Vec3 FlatTurned(const Vec3& vector, float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {vector.x * cosine - vector.z * sine, 0, vector.x * sine + vector.z * cosine};
}

Vec3 GoingRound::WayOn(const Vec3& center, float reach, std::span<const Vec3> corners,
                       const Vec3& end) {
    Vec3 next = end;
    for (const Vec3& corner : corners) {
        next = corner;
        if (glm::length(Flat(next - center)) > reach) {
            break;
        }
    }
    return next;
}

float GoingRound::Turning(const Vec3& start, const Vec3& end, float side) {
    return std::atan2(start.x * end.z - start.z * end.x, glm::dot(start, end)) * -side;
}

GoingRound::GoingRound(const Vec3& center, float giantRadius, const Vec3& position,
                       float walkerRadius, std::span<const Vec3> corners, const Vec3& end)
    : m_center(center), m_position(position), m_walkerRadius(walkerRadius),
      m_reach(giantRadius + walkerRadius), m_next(WayOn(center, m_reach, corners, end)),
      m_heading(Normalized(Flat(m_next - position))),
      m_inward(Normalized(Flat(center - position))) {}

float GoingRound::Barring() const {
    const float barred = glm::dot(m_heading, m_inward);
    if (barred <= 0 || glm::length(Flat(m_next - m_center)) <= m_reach) {
        return 0;
    }
    return barred;
}

float GoingRound::SideItStandsOn() const {
    const Vec3 across(-m_heading.z, 0, m_heading.x);
    // A walker exactly in line gets 1, never 0, which `Crowd` keeps for "no side taken yet".
    return glm::dot(m_position - m_center, across) >= 0 ? 1.0f : -1.0f;
}

std::vector<Vec3> GoingRound::Arc(float side, bool squeezing) const {
    const Vec3 across(-m_heading.z, 0, m_heading.x);
    const Vec3 to = across * side;
    float beyond = ArcPastBeside;
    if (squeezing) {
        // Its way on leaves the rim where the line to the next corner touches the rim.
        const Vec3 toNext = Flat(m_next - m_center);
        // Needs the next corner beyond the rim, or the ratio exceeds 1 and acos gives NaN; a
        // `Barring` above 0 ensures it.
        const float leaving = std::acos(m_reach / glm::length(toNext));
        const Vec3 leaves = FlatTurned(Normalized(toNext), leaving * side);
        beyond = std::clamp(Turning(to, leaves, side), 0.0f, ArcPastBeside);
    }
    const Vec3 from = Normalized(Flat(m_position - m_center));
    // Wrapped to 0 up to a full turn, so -90 degrees becomes 270, the long way round. From
    // straight behind, 90 + 45 = 135 degrees makes 5 places, 27 degrees apart.
    const float sweep = std::fmod(Turning(from, to, side) + 2 * Pi, 2 * Pi) + beyond;
    const int places = static_cast<int>(std::ceil(sweep / ArcBetweenPlaces));
    std::vector<Vec3> bearings;
    for (int place = 1; place <= places; ++place) {
        const float angle = -side * sweep * static_cast<float>(place) / places;
        bearings.push_back(FlatTurned(from, angle));
    }
    return bearings;
}

Vec3 GoingRound::Place(const Vec3& bearing, int squeeze) const {
    const float nearer = m_walkerRadius * static_cast<float>(squeeze) / SqueezeSteps;
    return m_center + bearing * (m_reach - nearer);
}

Vec3 GoingRound::Tangent(float side) const {
    return side * Vec3(-m_inward.z, 0, m_inward.x);
}

float GoingRound::Stride(float side, float step) const {
    // The second term makes up for a heading that leads against the chosen side: with barring 0.8
    // and -0.6 along the tangent, a step of 0.1 becomes 0.14.
    return step * (Barring() + std::max(0.0f, -glm::dot(m_heading, Tangent(side))));
}

}  // namespace dralm
