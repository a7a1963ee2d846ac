#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace dralm::bake {

/// The skin of one solid: convex faces over shared points. Seen from outside, a face runs
/// clockwise.
class Surface {
public:
    using Ring = std::vector<Vec3>;

    struct Corner {
        std::uint32_t point = 0;
        Vec3 normal;
    };
    struct Triangles {
        std::vector<Corner> corners;
        std::vector<std::uint32_t> indices;
    };

    /// Points that coincide become one, and a face left without an area is dropped.
    void AddFace(const Ring& points);
    /// Joins rings of equally many points. About the way from the first ring to the last, each runs
    /// as from +x to +z about +y.
    void AddLoft(const std::vector<Ring>& rings, bool closeEnds);

    /// Moves each point by chance, and breaks the faces into facets.
    void Roughen(float distance, std::uint64_t seed);
    void Transform(const Mat4& matrix);

    const std::vector<Vec3>& Points() const { return m_points; }
    /// Faces that meet at less than the crease angle share their normals.
    Triangles Triangulate(float creaseDegrees) const;

private:
    using Face = std::vector<std::uint32_t>;

    /// As long as twice the face's area.
    Vec3 NormalOf(const Face& face) const;

    std::vector<Vec3> m_points;
    std::vector<Face> m_faces;
};

}  // namespace dralm::bake
