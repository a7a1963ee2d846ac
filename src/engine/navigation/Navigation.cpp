/*
 * Answers one-off questions on the current mesh, fetching it through NavWorld so that pending
 * changes are built in first.
 */
#include "engine/navigation/Navigation.h"

#include <limits>

#include "engine/navigation/NavWorld.h"

namespace dralm::Navigation {
namespace {

std::optional<NavPoint> Nearest(const Vec3& position, float maxDistance) {
    NavMesh* mesh = NavWorld::Current().Mesh();
    return mesh ? mesh->Nearest(position, maxDistance) : std::nullopt;
}

}  // namespace

std::optional<Vec3> NearestPoint(const Vec3& position, float maxDistance) {
    const std::optional<NavPoint> nearest = Nearest(position, maxDistance);
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

float Path::Length() const {
    float length = 0;
    // Starting at 1 gives 0 for an empty path or a single corner.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    return length;
}

Path FindPath(const Vec3& from, const Vec3& to) {
    const std::optional<NavPoint> start = Nearest(from, std::numeric_limits<float>::max());
    const std::optional<NavPoint> goal = Nearest(to, std::numeric_limits<float>::max());
    if (!start || !goal) {
        return {};
    }
    // Not null here, since both points were found on it.
    const NavMesh& mesh = *NavWorld::Current().Mesh();
    const std::vector<unsigned> corridor = mesh.Corridor(*start, *goal);
    // The corridor ends in another polygon when the goal is out of reach; the last corner is then
    // the point of that polygon nearest to the goal, and complete is false.
    return {mesh.Corners(start->position, mesh.EndOf(corridor, *goal), corridor),
            corridor.back() == goal->polygon};
}

}  // namespace dralm::Navigation
