/*
 * Gathers points into a box, from which the centre, the size and a transformed box are derived.
 */
#pragma once

#include <glm/common.hpp>
#include <limits>

#include "engine/core/Math.h"

namespace dralm {

/// A box along the axes. It starts empty.
struct Extent {
    // The bounds start the wrong way round, so the first point included becomes both min and max.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3() : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }

    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The box around this one after the transformation.
    Extent Transformed(const Mat4& matrix) const {
        const Vec3 half = Size() * 0.5f;
        const Vec3 center = matrix * Vec4(Center(), 1);
        // The absolute columns add up how far each turned half axis reaches. An empty box has size
        // 0 and comes out as a single point, which no longer counts as empty.
        const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                           glm::abs(Vec3(matrix[2])) * half.z;
        return {center - reach, center + reach};
    }
};

}  // namespace dralm
