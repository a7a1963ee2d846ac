#pragma once

#include <glm/common.hpp>

#include "engine/assets/Fields.h"

namespace dralm {

/// Distances from the four edges. Content writes one number, [x, y] or [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};
DRALM_FIELD_TYPE(Insets);

/// An upright rectangle, from its lower left to its upper right corner.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at those fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Area Inset(const Insets& by) const {
        return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)};
    }
    Area Overlap(const Area& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Area&) const = default;
};

/// A part of another area, in fractions of it. Content writes a name such as Center, TopLeft, Fill
/// or FillTop, a point [x, y], or [left, bottom, right, top].
struct Anchor : Area {};
DRALM_FIELD_TYPE(Anchor);

}  // namespace dralm
