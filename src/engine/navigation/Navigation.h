// Questions about the navigation mesh. Without a NavSurface they find nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace dralm::Navigation {

/// The point of the mesh nearest to the position, when there is one within that distance.
std::optional<Vec3> NearestPoint(const Vec3& position, float maxDistance);

struct Path {
    std::vector<Vec3> corners;  // both ends included; empty when there is no mesh
    bool complete = false;      // otherwise it ends as near to the goal as it can

    float Length() const;
};

/// The way between the points of the mesh that are nearest to the two positions.
Path FindPath(const Vec3& from, const Vec3& to);

}  // namespace dralm::Navigation
