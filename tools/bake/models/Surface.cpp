/*
 * Collects the faces of a solid over one shared list of points and turns them into triangles with
 * normals. AddLoft and the callers feed AddFace, which merges points, so that Roughen and
 * Transform can move a point once for all its faces. Triangulate then splits points again wherever
 * the faces around them differ too much in direction.
 */
#include "bake/models/Surface.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/core/Random.h"

namespace dralm::bake {

void Surface::AddFace(const Ring& points) {
    Face face;
    for (const Vec3& point : points) {
        // Points closer than about 0.00003 count as one. The index has to be worked out before
        // push_back, which invalidates the iterator.
        const auto same = std::ranges::find_if(
            m_points, [&](const Vec3& other) { return SquaredLength(other - point) < 1e-9f; });
        const auto index = static_cast<std::uint32_t>(same - m_points.begin());
        if (same == m_points.end()) {
            m_points.push_back(point);
        }
        // A quad with two equal corners becomes a triangle, and a ring drawn together into one
        // point gives no face at all.
        if (std::ranges::find(face, index) == face.end()) {
            face.push_back(index);
        }
    }
    if (face.size() >= 3) {
        m_faces.push_back(std::move(face));
    }
}

void Surface::AddLoft(const std::vector<Ring>& rings, bool closeEnds) {
    for (std::size_t step = 1; step < rings.size(); ++step) {
        const Ring& lower = rings[step - 1];
        const Ring& upper = rings[step];
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            AddFace({lower[i], upper[i], upper[next], lower[next]});
        }
    }
    if (closeEnds) {
        AddFace(rings.front());
        // Reversed, since the last ring is seen from the other side than the first.
        AddFace({rings.back().rbegin(), rings.back().rend()});
    }
}

void Surface::Roughen(float distance, std::uint64_t seed) {
    RandomSource random(seed);
    for (Vec3& point : m_points) {
        point += random.InsideUnitSphere() * distance;
    }
    // A face of four points is no longer flat once they have moved, so 0 1 2 3 becomes 0 1 2 and 0
    // 2 3.
    std::vector<Face> facets;
    for (const Face& face : m_faces) {
        for (std::size_t i = 2; i < face.size(); ++i) {
            facets.push_back({face[0], face[i - 1], face[i]});
        }
    }
    m_faces = std::move(facets);
}

void Surface::Transform(const Mat4& matrix) {
    for (Vec3& point : m_points) {
        point = matrix * Vec4(point, 1);
    }
    // A mirroring matrix turns the faces inside out; reversing their points sets them right again.
    if (glm::determinant(matrix) < 0) {
        for (Face& face : m_faces) {
            std::ranges::reverse(face);
        }
    }
}

Vec3 Surface::NormalOf(const Face& face) const {
    Vec3 sum;
    const Vec3& first = m_points[face[0]];
    for (std::size_t i = 2; i < face.size(); ++i) {
        sum += glm::cross(m_points[face[i - 1]] - first, m_points[face[i]] - first);
    }
    return sum;
}

Surface::Triangles Surface::Triangulate(float creaseDegrees) const {
    const auto direction = [](const Vec3& vector) {
        return SquaredLength(vector) > 0 ? glm::normalize(vector) : Axis::Up;
    };
    std::vector<std::vector<Vec3>> normalsAround(m_points.size());
    for (const Face& face : m_faces) {
        for (const std::uint32_t point : face) {
            normalsAround[point].push_back(NormalOf(face));
        }
    }

    Triangles triangles;
    std::vector<std::vector<std::uint32_t>> cornersAt(m_points.size());
    // The margin lets faces that meet at exactly the crease angle still count as smooth.
    const float leastAlike = std::cos(creaseDegrees * DegreesToRadians) - 1e-5f;
    const auto cornerFor = [&](std::uint32_t point, const Vec3& faceNormal) {
        Vec3 sum;
        for (const Vec3& other : normalsAround[point]) {
            // The normals are not of unit length, so larger faces pull the shared normal further
            // their way.
            sum += glm::dot(direction(other), faceNormal) >= leastAlike ? other : Vec3();
        }
        for (const std::uint32_t corner : cornersAt[point]) {
            // Reuses a corner whose normal differs by less than about 2.6 degrees. With a crease
            // of 30 degrees, a cube's 8 points end up as 24 corners.
            if (glm::dot(triangles.corners[corner].normal, direction(sum)) > 0.999f) {
                return corner;
            }
        }
        triangles.corners.push_back({point, direction(sum)});
        return cornersAt[point].emplace_back(triangles.corners.size() - 1);
    };
    for (const Face& face : m_faces) {
        const Vec3 normal = direction(NormalOf(face));
        for (std::size_t i = 2; i < face.size(); ++i) {
            for (const std::uint32_t point : {face[0], face[i - 1], face[i]}) {
                triangles.indices.push_back(cornerFor(point, normal));
            }
        }
    }
    return triangles;
}

}  // namespace dralm::bake
