#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/physics/Shape.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace dralm {

/// A place on the mesh, with the polygon that it lies in.
struct NavPoint {
    Vec3 position;
    unsigned polygon = 0;
};

/// The walkable polygons of a level, in tiles so that a change remakes only those near it.
class NavMesh {
public:
    static constexpr int LongestCorridor = 255;

    struct Layout {
        std::vector<Shape> floors;  // boxes; at least one
        std::vector<Shape> walls;
        float agentRadius = 0;
        float cellSize = 0;
    };

    /// Has no polygons before the first Update.
    explicit NavMesh(Layout layout);
    ~NavMesh();

    void MarkChanged(const Shape& hole);
    bool IsStale() const { return !m_staleTiles.empty(); }
    /// Remakes the tiles that changed, with these holes as well as the walls.
    void Update(const std::vector<Shape>& holes);

    std::optional<NavPoint> Nearest(const Vec3& position, float maxDistance);
    /// The polygons that lead to the goal, or as near to it as possible.
    std::vector<unsigned> Corridor(const NavPoint& from, const NavPoint& to) const;
    /// The goal, or when the corridor falls short of it the nearest point of its last polygon.
    Vec3 EndOf(std::span<const unsigned> corridor, const NavPoint& goal) const;
    std::vector<Vec3> Corners(const Vec3& from, const Vec3& to,
                              std::span<const unsigned> corridor) const;

    dtNavMesh& Detour() const { return *m_mesh; }

private:
    struct Answer {
        Vec3 position;
        std::optional<NavPoint> nearest;
    };

    std::optional<NavPoint> Search(const Vec3& position, float maxDistance) const;
    float TileSize() const;
    int BorderCells() const;
    void BuildTile(int x, int z, const std::vector<Shape>& holes);

    Layout m_layout;
    Bounds m_bounds;
    int m_tilesAlongX = 0;
    int m_tilesAlongZ = 0;
    std::set<std::pair<int, int>> m_staleTiles;
    std::unique_ptr<dtNavMesh> m_mesh;
    std::unique_ptr<dtNavMeshQuery> m_query;
    std::array<Answer, 251> m_answers;  // a whole army asks for the same few targets
};

}  // namespace dralm
