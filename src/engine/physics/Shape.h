#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace dralm {

/// A box along the world's axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// The point itself when it lies inside.
    Vec3 ClosestPoint(const Vec3& point) const;
};

/// Everything within `radius` of a box: a box when the radius is zero, a sphere when the box is a
/// point, and a capsule when it is a line along its y axis.
struct Shape {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
    float radius = 0;

    static Shape Box(const Vec3& center, const Vec3& halfSize, const Quat& rotation);
    static Shape Sphere(const Vec3& center, float radius);
    /// Between the centres of its two caps.
    static Shape Capsule(const Vec3& from, const Vec3& to, float radius);

    Bounds GetBounds() const;
    /// The radius of the largest sphere that fits inside.
    float InnerRadius() const;

    bool operator==(const Shape&) const = default;
};

/// Where two shapes come nearest to each other.
struct Gap {
    float distance = 0;  // negative when they overlap
    Vec3 point;          // on the second shape
    Vec3 normal;         // from the second shape towards the first
};

Gap GapBetween(const Shape& first, const Shape& second);
/// Whether the gap is at most `slack`; cheaper than measuring an overlap.
bool Touching(const Shape& first, const Shape& second, float slack = 0);
/// Moves a shape along a unit direction until it meets the target; the distance is the way it went.
/// Nothing when it misses, or touches the target from the start.
std::optional<Gap> Sweep(Shape moving, const Vec3& direction, float distance, const Shape& target);

}  // namespace dralm
