/*
 * Turns box floors into a tiled Detour mesh with Recast, and answers nearest-point and path
 * queries on it. The constructor only lays out the tile grid and marks it stale; polygons appear
 * in Update, which remakes the tiles that MarkChanged has collected. A query runs from Nearest
 * through Corridor to EndOf and Corners, each step using the polygon references of the one before.
 * Those references go out of date when Update replaces their tiles, so they must not be kept
 * across it.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <bit>
#include <glm/common.hpp>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>
#include <stdexcept>
#include <utility>

#include "engine/core/LibraryTime.h"

namespace dralm {
namespace {

constexpr int TileCells = 64;
constexpr float CellHeight = 0.05f;
constexpr int HeadroomCells = 40;
constexpr int ClimbCells = 8;
constexpr float Headroom = HeadroomCells * CellHeight;
constexpr float ContourError = 1.1f;  // in cells
// Detour packs tile, polygon and salt into one 32-bit reference, and its init fails with under 10
// bits of salt. 1024 polygons take 10 bits, which leaves 12 for the tiles: at most 4096.
constexpr int PolygonsPerTile = 1024;
constexpr int SearchNodes = 2048;

// The default filter passes only polygons that have some flag set, which is why AddTile gives them
// flag 1.
const dtQueryFilter g_anyPolygon;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("the navigation mesh cannot be built");
    }
}

/// The corners of a box's top face, in order round it.
std::array<Vec3, 4> TopOf(const Shape& box) {
    const auto corner = [&](float x, float z) {
        return box.center + box.rotation * (box.halfSize * Vec3(x, 1, z));
    };
    // Going round matters: AddFloor fans triangles out from the first corner, and CutHole needs a
    // convex outline that does not cross itself.
    return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

// Rasterizes the top face as the triangles 0-1-2 and 0-2-3. The area is given as walkable
// outright, so no slope is tested.
void AddFloor(rcContext& context, const Shape& floor, rcHeightfield& field) {
    const std::array<Vec3, 4> top = TopOf(floor);
    for (const int second : {1, 2}) {
        Require(rcRasterizeTriangle(&context, &top[0].x, &top[second].x, &top[second + 1].x,
                                    RC_WALKABLE_AREA, field, ClimbCells));
    }
}

// Marks the cells under and in the shape as not walkable. The cut begins Headroom (40 * 0.05 = 2)
// below it, since an agent cannot stand under something lower than that.
void CutHole(rcContext& context, Shape hole, rcCompactHeightfield& field) {
    const Bounds bounds = hole.GetBounds();
    const float bottom = bounds.min.y - Headroom;
    const float top = bounds.max.y + Headroom;
    if (hole.radius > 0) {
        const Vec3 foot(hole.center.x, bottom, hole.center.z);
        const float radius = std::max(bounds.Size().x, bounds.Size().z) / 2;
        // A capsule on its side gets a circle over its whole length: 4 long gives radius 2. At
        // least one cell of radius makes sure that a tiny shape still covers a cell's centre.
        rcMarkCylinderArea(&context, &foot.x, std::max(radius, field.cs), top - bottom,
                           RC_NULL_AREA, field);
    } else if ((hole.rotation * Axis::Up).y > 0.99f) {
        // A fence thinner than a cell could otherwise slip between the cells' centres.
        hole.halfSize = glm::max(hole.halfSize, field.cs * 0.75f);
        // The outline is now at least 1.5 cells wide, more than a cell's diagonal of about 1.41,
        // whichever way the box is turned. A box tilted by more than about 8 degrees takes the
        // other branch and is cut by its bounds.
        const std::array<Vec3, 4> outline = TopOf(hole);
        rcMarkConvexPolyArea(&context, &outline[0].x, 4, bottom, top, RC_NULL_AREA, field);
    } else {
        const Vec3 low(bounds.min.x, bottom, bounds.min.z);
        rcMarkBoxArea(&context, &low.x, &bounds.max.x, RC_NULL_AREA, field);
    }
}

void AddTile(dtNavMesh& mesh, int x, int z, rcPolyMesh& polygons, float agentRadius) {
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.tileX = x;
    tile.tileY = z;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.bmin[1] -= CellHeight / 2;  // the floor lies halfway up its cell, not at the top
    tile.walkableHeight = Headroom;
    tile.walkableRadius = agentRadius;
    tile.walkableClimb = ClimbCells * CellHeight;
    tile.cs = polygons.cs;
    tile.ch = CellHeight;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    // With DT_TILE_FREE_DATA the mesh owns the data once addTile succeeds. After a failure it is
    // still ours to free, before Require throws.
    if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        Require(false);
    }
}

}  // namespace

// Throws std::out_of_range when there are no floors, through at(0).
NavMesh::NavMesh(Layout layout)
    : m_layout(std::move(layout)), m_mesh(std::make_unique<dtNavMesh>()),
      m_query(std::make_unique<dtNavMeshQuery>()) {
    const Vec3 first = TopOf(m_layout.floors.at(0))[0];
    m_bounds = {first, first};
    for (const Shape& floor : m_layout.floors) {
        for (const Vec3& corner : TopOf(floor)) {
            m_bounds = {glm::min(m_bounds.min, corner), glm::max(m_bounds.max, corner)};
        }
    }
    // A level floor at the lowest height lies 10.5 cells up, in the middle of a cell, where
    // rounding cannot tip it into the next. Its span ends at 11, and the half cell that AddTile
    // takes off brings it back to 10.5.
    m_bounds.min.y -= 10.5f * CellHeight;
    m_bounds.max.y += Headroom;
    m_tilesAlongX = std::max(CeilToInt(m_bounds.Size().x / TileSize()), 1);
    m_tilesAlongZ = std::max(CeilToInt(m_bounds.Size().z / TileSize()), 1);

    dtNavMeshParams params{};
    rcVcopy(params.orig, &m_bounds.min.x);
    params.tileWidth = TileSize();
    params.tileHeight = TileSize();
    params.maxTiles = m_tilesAlongX * m_tilesAlongZ;
    params.maxPolys = PolygonsPerTile;
    Require(dtStatusSucceed(m_mesh->init(&params)) &&
            dtStatusSucceed(m_query->init(m_mesh.get(), SearchNodes)));
    MarkChanged(Shape::Box(m_bounds.Center(), m_bounds.Size(), Quat()));
}

// Defined here because the header only declares the Detour types, and unique_ptr needs them
// complete to delete them.
NavMesh::~NavMesh() = default;

float NavMesh::TileSize() const {
    return TileCells * m_layout.cellSize;
}

// The margin built around a tile and then left out of it. Erosion treats the rim of the field as
// an edge, so without the margin neighbouring tiles would shrink apart. Radius 0.5 with cells of
// 0.25 gives 2 + 3 = 5.
int NavMesh::BorderCells() const {
    return CeilToInt(m_layout.agentRadius / m_layout.cellSize) + 3;
}

// Grows the hole by the border, as a tile also depends on what lies just outside it. With tiles of
// 16 and a border of 1.25, a hole from 17 to 18 gives 15.75 / 16 and 19.25 / 16, so tiles 0 and 1
// are both remade. Outside the grid nothing is marked.
void NavMesh::MarkChanged(const Shape& hole) {
    const Bounds bounds = hole.GetBounds();
    const float border = static_cast<float>(BorderCells()) * m_layout.cellSize;
    const Vec3 low = (bounds.min - border - m_bounds.min) / TileSize();
    const Vec3 high = (bounds.max + border - m_bounds.min) / TileSize();
    const int lastX = std::min(FloorToInt(high.x), m_tilesAlongX - 1);
    const int lastZ = std::min(FloorToInt(high.z), m_tilesAlongZ - 1);
    for (int x = std::max(FloorToInt(low.x), 0); x <= lastX; ++x) {
        for (int z = std::max(FloorToInt(low.z), 0); z <= lastZ; ++z) {
            m_staleTiles.emplace(x, z);
        }
    }
}

void NavMesh::Update(const std::vector<Shape>& holes) {
    const LibraryTime::Scope timed;
    // The kept answers hold references to polygons that are about to go.
    m_answers = {};
    for (const auto& [x, z] : std::exchange(m_staleTiles, {})) {
        // The old tile has to go first, since addTile refuses an occupied place. Where there is
        // none, the reference is 0 and the failed removal does no harm.
        m_mesh->removeTile(m_mesh->getTileRefAt(x, z, 0), nullptr, nullptr);
        BuildTile(x, z, holes);
    }
}

void NavMesh::BuildTile(int x, int z, const std::vector<Shape>& holes) {
    const float cell = m_layout.cellSize;
    const int border = BorderCells();
    const int cells = TileCells + 2 * border;
    const Vec3 low = m_bounds.min + Vec3(x * TileCells - border, 0, z * TileCells - border) * cell;
    const Vec3 high = low + Vec3(cells, 0, cells) * cell + Axis::Up * m_bounds.Size().y;

    rcContext context(false);
    rcHeightfield solid;
    Require(rcCreateHeightfield(&context, solid, cells, cells, &low.x, &high.x, cell, CellHeight));
    for (const Shape& floor : m_layout.floors) {
        AddFloor(context, floor, solid);
    }
    rcCompactHeightfield open;
    Require(rcBuildCompactHeightfield(&context, HeadroomCells, ClimbCells, solid, open));
    // as_const gives both pointers the same type, which the braced list needs.
    for (const auto* shapes : {&std::as_const(m_layout.walls), &holes}) {
        for (const Shape& shape : *shapes) {
            CutHole(context, shape, open);
        }
    }
    rcContourSet contours;
    rcPolyMesh polygons;
    // Eroding after the cuts keeps the agent's radius clear of walls and holes as well as of floor
    // edges. Each later step reads what the one before left in the field, and the first failure
    // ends the chain.
    Require(rcErodeWalkableArea(&context, CeilToInt(m_layout.agentRadius / cell), open) &&
            rcBuildDistanceField(&context, open) &&
            rcBuildRegions(&context, open, border, 16, 400) &&
            rcBuildContours(&context, open, ContourError, 0, contours));
    if (contours.nconts > 0) {
        Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
    }
    // A tile without floor is simply left out; dtCreateNavMeshData fails on zero polygons, and
    // Require would throw.
    if (polygons.npolys > 0) {
        AddTile(*m_mesh, x, z, polygons, m_layout.agentRadius);
    }
}

// Keeps one answer per slot, and a position with the same hash replaces it. The distance is
// checked on each call, so a point found 3 away under a limit of 5 is refused under a limit of 2
// without a new search. Misses are searched again each time.
std::optional<NavPoint> NavMesh::Nearest(const Vec3& position, float maxDistance) {
    const std::uint32_t hash =
        std::bit_cast<std::uint32_t>(position.x) * 31 + std::bit_cast<std::uint32_t>(position.z);
    Answer& answer = m_answers[hash % m_answers.size()];
    if (!answer.nearest || answer.position != position) {
        answer = {position, Search(position, maxDistance)};
    }
    const bool inReach =
        answer.nearest && glm::distance(answer.nearest->position, position) <= maxDistance;
    return inReach ? answer.nearest : std::nullopt;
}

std::optional<NavPoint> NavMesh::Search(const Vec3& position, float maxDistance) const {
    const LibraryTime::Scope timed;
    // Detour looks at every tile in the box that it is given, so the box starts small, and from
    // a far position it reaches no further than the mesh does.
    const float farthest =
        glm::distance(position, m_bounds.Center()) + glm::length(m_bounds.Size());
    const float limit = std::min(maxDistance, farthest);
    // Written as a negation so that a NaN position also ends here. Positions more than about 100
    // mesh diagonals away find nothing, even without a limit.
    if (!(glm::distance(position, m_bounds.ClosestPoint(position)) <= limit) ||
        farthest > 100 * glm::length(m_bounds.Size())) {
        return std::nullopt;
    }
    // With a limit of 10 the reach goes 0.25, 1, 4, 10.
    for (float reach = std::min(0.25f, limit);; reach = std::min(reach * 4, limit)) {
        const Vec3 halfSize(reach);
        NavPoint nearest;
        m_query->findNearestPoly(&position.x, &halfSize.x, &g_anyPolygon, &nearest.polygon,
                                 &nearest.position.x);
        // The box's corners lie further out than its faces. A hit beyond the reach may be beaten
        // by a point just outside a face, so it waits for a larger box.
        if (nearest.polygon && glm::distance(nearest.position, position) <= reach) {
            return nearest;
        }
        if (reach >= limit) {
            return std::nullopt;
        }
    }
}

std::vector<unsigned> NavMesh::Corridor(const NavPoint& from, const NavPoint& to) const {
    const LibraryTime::Scope timed;
    dtPolyRef polygons[LongestCorridor];
    int count = 0;
    m_query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &g_anyPolygon,
                      polygons, &count, LongestCorridor);
    // Never empty: when the search yields nothing the start polygon stands alone, and EndOf can
    // rely on back().
    return count > 0 ? std::vector(polygons, polygons + count) : std::vector{from.polygon};
}

Vec3 NavMesh::EndOf(std::span<const unsigned> corridor, const NavPoint& goal) const {
    Vec3 end = goal.position;
    if (corridor.back() != goal.polygon) {
        m_query->closestPointOnPoly(corridor.back(), &goal.position.x, &end.x, nullptr);
    }
    return end;
}

std::vector<Vec3> NavMesh::Corners(const Vec3& from, const Vec3& to,
                                   std::span<const unsigned> corridor) const {
    const LibraryTime::Scope timed;
    // Room for both ends and a turn at each passage between polygons: a corridor of 3 gets 5. A
    // failed call leaves the count at 0 and the result empty.
    std::vector<Vec3> corners(corridor.size() + 2);
    int count = 0;
    m_query->findStraightPath(&from.x, &to.x, corridor.data(), static_cast<int>(corridor.size()),
                              &corners[0].x, nullptr, nullptr, &count,
                              static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

}  // namespace dralm
