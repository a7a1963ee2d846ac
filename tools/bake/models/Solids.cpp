/*
 * Turns the numbers of a recipe part into rings of points and joins these into faces. TakeSolid
 * finds the key that names the shape, hands its value to the matching method of a short-lived
 * SolidMaker, and roughens the result last. Round shapes come down to a profile of radius and
 * height that Turn spins about the y axis, while boxes, tubes, slabs and extrusions lay out their
 * own rings. Reading an option removes it from the part, so a second read would find the fallback.
 */
#include "bake/models/Solids.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace dralm::bake {
namespace {

using Ring = Surface::Ring;
using Profile = std::vector<Vec2>;  // radius and height

constexpr int CoarseSides = 6;

// One maker serves one solid: Torus and Disc switch m_open on for themselves, and the options that
// were read are gone from the part.
class SolidMaker {
public:
    SolidMaker(DataNode& part, int sides, bool coarse)
        : m_part(part), m_sides(sides), m_coarse(coarse), m_open(TakeOr(part, "open", false)) {}

    Solid Box(const DataNode& size) {
        const Vec3 half = ReadAs<Vec3>(size) / 2.0f;
        const Vec2 taper = TakeOr(m_part, "taper", Vec2(1));
        const float bevel = Bevel(std::min({half.x, half.y, half.z}));
        const auto ring = [&](float y, float corner) {
            const Vec2 inner = Vec2(half.x, half.z) - bevel;
            // The scale goes evenly from 1 at the bottom to the taper at the top: with a taper of
            // 0.5, a ring at mid height would be scaled by 0.75.
            const Vec2 scale = Lerp(Vec2(1), taper, y / half.y / 2 + 0.5f);
            Ring points;
            // One step gives two points a corner, so a ring has eight points even where a corner
            // of 0 makes them coincide in pairs. AddLoft needs equal counts.
            for (const Vec2& point : RoundedRectangle(inner, corner, 1)) {
                points.emplace_back(point.x * scale.x, y, point.y * scale.y);
            }
            return points;
        };
        Solid solid{{}, bevel > 0};
        // A size of 2, 1, 1 with a round of 0.2 puts the rings at heights -0.5, -0.3, 0.3 and 0.5.
        // Without a bevel the outer pairs coincide, and AddFace drops the bands between them.
        solid.surface.AddLoft({ring(-half.y, 0), ring(bevel - half.y, bevel),
                               ring(half.y - bevel, bevel), ring(half.y, 0)},
                              !m_open);
        return solid;
    }

    Solid Sphere(const DataNode& radii) { return Ellipsoid(radii, -90, Sides(8) / 2 + 1); }
    Solid Dome(const DataNode& radii) { return Ellipsoid(radii, 0, Sides(8) / 4 + 1); }

    Solid Cylinder(const DataNode& node) {
        const Vec2 size = ReadAs<Vec2>(node);
        const float top = TakeOr(m_part, "top", size.x);
        const float half = size.y / 2;
        const float bevel = Bevel(std::min({size.x, top, half}));
        return Turn({{size.x - bevel, -half},
                     {size.x, bevel - half},
                     {top, half - bevel},
                     {top - bevel, half}});
    }

    Solid Cone(const DataNode& node) {
        const Vec2 size = ReadAs<Vec2>(node);
        return Turn({{size.x, -size.y / 2}, {0, size.y / 2}});
    }

    Solid Capsule(const DataNode& node) {
        const Vec2 size = ReadAs<Vec2>(node);
        // Half the length of the straight part: a radius of 0.5 and a height of 2 leave 0.5 above
        // and below the middle. A height under two radii leaves 0, which gives a full sphere.
        const float straight = std::max(size.y / 2 - size.x, 0.0f);
        const int steps = m_coarse ? 1 : 2;
        Profile profile;
        for (const Vec2& point : Arc(-90, 0, steps)) {
            profile.push_back(point * size.x - Vec2(0, straight));
        }
        for (const Vec2& point : Arc(0, 90, steps)) {
            profile.push_back(point * size.x + Vec2(0, straight));
        }
        return Turn(profile);
    }

    Solid Torus(const DataNode& node) {
        const Vec2 size = ReadAs<Vec2>(node);
        Profile profile;
        // The arc ends where it began, so the last ring merges with the first and the tube closes
        // on itself.
        for (const Vec2& point : Arc(0, 360, Rings(4, 3))) {
            profile.push_back(Vec2(size.x, 0) + point * size.y);
        }
        // End caps would put flat faces through the middle of the ring.
        m_open = true;
        return Turn(profile);
    }

    Solid Lathe(const DataNode& node) {
        Profile profile = Points<Vec2>(node, 2);
        // Turn needs the lowest level first; listed from the top down, the profile would come out
        // with its faces turned inwards.
        if (profile.front().y > profile.back().y) {
            std::ranges::reverse(profile);
        }
        return Turn(profile);
    }

    Solid Disc(const DataNode& radii) {
        const Vec2 size = ReadAs<Vec2>(radii);
        const float hole = TakeOr(m_part, "hole", 0.0f);
        m_open = true;
        // Going from the rim inwards makes the faces look up. The hole is a share of the radii,
        // since the scaling follows: radii of 4 and 2 with a hole of 0.5 leave an opening with
        // radii of 2 and 1.
        Solid solid = Turn({{1, 0}, {hole, 0}});
        solid.surface.Transform(Compose({}, {}, {size.x, 1, size.y}));
        return solid;
    }

    Solid Tube(const DataNode& node) {
        const std::vector<Vec4> path = Points<Vec4>(node, 2);
        std::vector<Ring> rings;
        Vec3 side;
        for (std::size_t i = 0; i < path.size(); ++i) {
            // The direction runs from the point before to the point after; at either end of the
            // path, the end point itself stands in for the missing one.
            const Vec3 along = Normalized(Vec3(path[std::min(i + 1, path.size() - 1)]) -
                                          Vec3(path[i == 0 ? 0 : i - 1]));
            if (i == 0) {
                side = std::abs(along.x) < 0.9f ? Axis::Right : Axis::Up;
            }
            // Carrying the last side on, and taking out only what points along the path, keeps the
            // rings from twisting against each other.
            side = Normalized(side - along * glm::dot(side, along));
            Ring& ring = rings.emplace_back();
            for (const Vec2& point : Circle(m_coarse ? 4 : Sides(5))) {
                ring.push_back(Vec3(path[i]) +
                               (side * point.x + glm::cross(side, along) * point.y) * path[i].w);
            }
        }
        Solid solid{{}, true};
        solid.surface.AddLoft(rings, !m_open);
        return solid;
    }

    Solid Extrude(const DataNode& node) {
        std::vector<Vec2> outline = Points<Vec2>(node, 3);
        const float half = TakeOr(m_part, "depth", 0.1f) / 2;
        float area = 0;
        for (std::size_t i = 2; i < outline.size(); ++i) {
            // The sum is twice the signed area. It holds for concave outlines too, as what the fan
            // covers outside them cancels out.
            area += Turning(outline[0], outline[i - 1], outline[i]);
        }
        if (area < 0) {
            std::ranges::reverse(outline);
        }
        std::vector<Ring> rings(2);
        for (const Vec2& point : outline) {
            // The ring at +z comes first: for an outline that turns from +x to +y, AddLoft faces
            // outwards on the way towards -z.
            rings[0].emplace_back(point, half);
            rings[1].emplace_back(point, -half);
        }
        Solid solid;
        // The ends are left to CutEar, because an outline may be concave and a face must be
        // convex. Each cut takes one point away, so five points give three triangles an end.
        solid.surface.AddLoft(rings, false);
        while (outline.size() >= 3) {
            const auto [a, b, c] = CutEar(outline, node);
            solid.surface.AddFace({{a, half}, {b, half}, {c, half}});
            solid.surface.AddFace({{c, -half}, {b, -half}, {a, -half}});
        }
        return solid;
    }

    Solid Slab(const DataNode& size) {
        const float corner = TakeOr(m_part, "corner", 1.0f);
        const float step = TakeOr(m_part, "step", 1e6f);
        const float wobble = TakeOr(m_part, "wobble", 0.0f);
        const Profile profile = TakeOr(m_part, "profile", Profile{{0, 0}});
        if (profile.empty() || step < 0.1f) {
            size.Fail("a slab needs a profile and a step of at least 0.1");
        }
        const Vec2 inner = ReadAs<Vec2>(size) / 2.0f - corner;
        // Both lists have the same count and order, so rim[i] - core[i] is the unit direction
        // outwards, which can be stretched by a different reach at each point.
        const std::vector<Vec2> core = RoundedRectangle(inner, 0, Sides(4));
        const std::vector<Vec2> rim = RoundedRectangle(inner, 1, Sides(4));

        // Slabs of one size and step wobble alike, so that they can be stacked into one shore.
        RandomSource random(7);
        std::vector<Ring> rings(profile.size());
        for (std::size_t i = 0; i < core.size(); ++i) {
            const Vec2 toNext = core[(i + 1) % core.size()] - core[i];
            // Within a corner the core points coincide and give one piece; only straight sides are
            // divided. A size of 10 by 6 with a corner of 1 has core sides of 8 and 4, which a
            // step of 2 cuts into 4 and 2 pieces.
            const int pieces = std::max(RoundToInt(glm::length(toNext) / step), 1);
            for (int piece = 0; piece < pieces; ++piece) {
                const Vec2 base = core[i] + toNext * (static_cast<float>(piece) / pieces);
                // Drawn once for all levels, so that a column of points moves as one and the
                // profile keeps its form.
                const float reach = corner + random.Range(-wobble, wobble);
                for (std::size_t level = 0; level < profile.size(); ++level) {
                    const Vec2 point = base + (rim[i] - core[i]) * (reach + profile[level].x);
                    // The profile is listed from the top down, but the loft needs the lowest ring
                    // first.
                    rings[profile.size() - 1 - level].emplace_back(point.x, profile[level].y,
                                                                   point.y);
                }
            }
        }
        if (!m_open) {
            // A last ring with all its points at the centre turns the top into a fan of triangles.
            // The underside gets no faces.
            rings.emplace_back(rings.back().size(), Vec3(0, profile.front().y, 0));
        }
        Solid solid;
        solid.surface.AddLoft(rings, false);
        return solid;
    }

private:
    template <class T> static std::vector<T> Points(const DataNode& node, std::size_t least) {
        if (node.List().size() < least) {
            node.Fail("this needs at least " + std::to_string(least) + " points");
        }
        return ReadAs<std::vector<T>>(node);
    }

    static std::vector<Vec2> Arc(float from, float to, int steps) {
        std::vector<Vec2> points;
        // Both ends are included: 0 to 90 in 2 steps gives 0, 45 and 90 degrees.
        for (int i = 0; i <= steps; ++i) {
            const double angle = (from + (to - from) * i / static_cast<double>(steps)) * M_PI / 180;
            points.emplace_back(std::cos(angle), std::sin(angle));
        }
        return points;
    }

    /// With a flat side towards +z.
    static std::vector<Vec2> Circle(int sides) {
        // With 4 sides the corners lie at 135, 225, 315 and 45 degrees, which leaves a flat side
        // around 90. The last point would repeat the first and is removed.
        const float start = 90 + 180.0f / sides;
        std::vector<Vec2> points = Arc(start, start + 360, sides);
        points.pop_back();
        return points;
    }

    static std::vector<Vec2> RoundedRectangle(const Vec2& inner, float corner, int steps) {
        std::vector<Vec2> points;
        float angle = 0;
        for (const Vec2& quadrant : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
            for (const Vec2& point : Arc(angle, angle + 90, steps)) {
                points.push_back(quadrant * inner + point * corner);
            }
            angle += 90;
        }
        return points;
    }

    /// Above 0 when the way from a over b to c turns from +x towards +y.
    static float Turning(const Vec2& a, const Vec2& b, const Vec2& c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    }

    /// Removes a corner whose triangle lies inside the outline.
    static std::array<Vec2, 3> CutEar(std::vector<Vec2>& outline, const DataNode& place) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[(i + outline.size() - 1) % outline.size()];
            const Vec2 b = outline[i];
            const Vec2 c = outline[(i + 1) % outline.size()];
            const auto isInside = [&](const Vec2& point) {
                // A point on the line from c to a blocks the cut, which would run through it. The
                // ends a and c, and points equal to them, do not.
                return Turning(a, b, point) > 0 && Turning(b, c, point) > 0 &&
                       Turning(c, a, point) >= 0 && point != a && point != c;
            };
            // The small tolerance lets corners on a straight line be cut as well.
            if (Turning(a, b, c) >= -1e-6f && std::ranges::none_of(outline, isInside)) {
                outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
                return {a, b, c};
            }
        }
        place.Fail("the outline crosses itself");
    }

    int Sides(int fallback) const { return m_sides > 0 ? m_sides : fallback; }

    int Rings(int fallback, int coarse) {
        const int rings = std::max(TakeOr(m_part, "rings", fallback), 1);
        return m_coarse ? std::min(rings, coarse) : rings;
    }

    float Bevel(float most) {
        // A coarse solid loses a bevel under 0.2: a round of 0.15 gives sharp edges, while 0.3
        // stays if the solid is thick enough.
        const float bevel = std::min(TakeOr(m_part, "round", 0.0f), most);
        return m_coarse && bevel < 0.2f ? 0 : bevel;
    }

    Solid Ellipsoid(const DataNode& radii, float from, int rings) {
        Solid solid = Turn(Arc(from, 90, Rings(rings, from < 0 ? 4 : 2)));
        solid.surface.Transform(Compose({}, {}, ReadAs<Vec3>(radii)));
        return solid;
    }

    Solid Turn(const Profile& profile) const {
        // A coarse solid with the default 8 sides gets 6, but one that asks for 12 keeps them.
        // Fewer than 3 would enclose nothing.
        const int sides =
            std::max(m_coarse && Sides(8) <= 8 ? std::min(Sides(8), CoarseSides) : Sides(8), 3);
        std::vector<Ring> rings;
        for (const Vec2& level : profile) {
            Ring& ring = rings.emplace_back();
            for (const Vec2& point : Circle(sides)) {
                ring.emplace_back(point.x * level.x, level.y, point.y * level.x);
            }
        }
        Solid solid{{}, true};
        solid.surface.AddLoft(rings, !m_open);
        return solid;
    }

    DataNode& m_part;
    int m_sides = 0;
    bool m_coarse = false;
    bool m_open = false;
};

// Tried in this order, and the first key found decides. A new shape needs a method of this
// signature and a row here.
constexpr std::pair<const char*, Solid (SolidMaker::*)(const DataNode&)> Kinds[] = {
    {"box", &SolidMaker::Box},     {"sphere", &SolidMaker::Sphere},
    {"dome", &SolidMaker::Dome},   {"cylinder", &SolidMaker::Cylinder},
    {"cone", &SolidMaker::Cone},   {"capsule", &SolidMaker::Capsule},
    {"torus", &SolidMaker::Torus}, {"lathe", &SolidMaker::Lathe},
    {"tube", &SolidMaker::Tube},   {"extrude", &SolidMaker::Extrude},
    {"disc", &SolidMaker::Disc},   {"slab", &SolidMaker::Slab}};

}  // namespace

Solid TakeSolid(DataNode& part, int sides, bool coarse) {
    for (const auto& [name, make] : Kinds) {
        if (const DataNode size = part.Take(name); !size.IsNull()) {
            Solid solid = (SolidMaker(part, sides, coarse).*make)(size);
            // Read before it is known whether anything gets roughened, so that the key leaves the
            // part either way.
            const int seed = TakeOr(part, "seed", 0);
            if (const float rough = TakeOr(part, "rough", 0.0f); rough > 0 && !coarse) {
                solid.surface.Roughen(rough, static_cast<std::uint64_t>(seed));
                solid.rounded = false;
            }
            return solid;
        }
    }
    part.Fail("a part must be a solid, a group of parts or an include");
}

}  // namespace dralm::bake
