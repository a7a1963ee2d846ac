#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace dralm {

/// On the ground plane: the height left out.
inline Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

/// Turned about the vertical axis, +x towards +z.
Vec3 FlatTurned(const Vec3& vector, float radians);

/// How a walker gets round a giant that stands in its way: a unit so broad that the crowd treats
/// it as a post, which the walker cannot push aside. The walker keeps to the giant's rim, the
/// circle on which the two touch, until it is beside the giant and its way goes on. All of it lies
/// on the ground plane, and the crowd looks over the mesh whether each place on the rim is free.
class GoingRound {
public:
    /// The arc between the places on the rim that are looked at for room, and how far past the
    /// point beside the giant they go.
    static constexpr float ArcBetweenPlaces = 30 * DegreesToRadians;
    static constexpr float ArcPastBeside = 45 * DegreesToRadians;
    /// Squeezing by, a walker may come nearer the giant in this many steps, to as near as the
    /// giant's own radius.
    static constexpr int SqueezeSteps = 2;

    /// Where a way heads once past the giant: its first corner beyond the rim, since a corner under
    /// the giant is no help; the last corner when none is beyond; `end` when there is no corner.
    static Vec3 WayOn(const Vec3& center, float reach, std::span<const Vec3> corners,
                      const Vec3& end);
    /// How far going round on a side turns a bearing from the giant, from one bearing to the other.
    /// Going round turns it against the side.
    static float Turning(const Vec3& start, const Vec3& end, float side);

    /// The walker's way runs by those corners to its end.
    GoingRound(const Vec3& center, float giantRadius, const Vec3& position, float walkerRadius,
               std::span<const Vec3> corners, const Vec3& end);

    /// Where its way heads once past the giant.
    const Vec3& Next() const { return m_next; }
    /// How squarely the giant stands ahead of the walker: above 0 only when it does and the way
    /// goes on beyond the rim. A way that ends there has nothing to go round to.
    float Barring() const;
    /// 1 or -1: the side of its heading that the walker stands on, seen from the giant.
    float SideItStandsOn() const;
    /// The bearings from the giant of the places on the rim that the walker must reach in turn to
    /// go round on that side: from where it stands to beside the giant, and a little past, since a
    /// wall, a fence or a building close by may leave a gap too narrow to pass. Squeezing by, it
    /// looks past the point beside the giant only as far as its way on runs along the rim.
    std::vector<Vec3> Arc(float side, bool squeezing) const;
    /// The place on the rim at that bearing, nearer the giant by each step that it squeezes.
    Vec3 Place(const Vec3& bearing, int squeeze) const;
    /// The direction in which it goes round on that side.
    Vec3 Tangent(float side) const;
    /// How far it goes round on that side in a step that would carry it that far: at its own
    /// speed, the part of the step that led into the giant included.
    float Stride(float side, float step) const;

private:
    Vec3 m_center;
    Vec3 m_position;
    float m_walkerRadius;
    float m_reach;   // from the giant's centre to the rim
    Vec3 m_next;     // where its way heads once past the giant
    Vec3 m_heading;  // towards `m_next`
    Vec3 m_inward;   // towards the giant
};

}  // namespace dralm
