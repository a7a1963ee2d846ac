// A small rasteriser, so that the bake needs no graphics driver.
#include "bake/models/Portrait.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bake/Pictures.h"
#include "engine/core/Format.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Lighting.h"

namespace dralm::bake {
namespace {

constexpr int Revision = 1;  // raise it when the drawing changes: portraits are cached
constexpr int Size = 256;
constexpr int Samples = 3;  // along each side of a pixel
// 256 * 3 = 768 samples along each side of the picture.
constexpr int Side = Size * Samples;
constexpr int OuterLine = 7 * Samples;
constexpr int InnerLine = 2 * Samples;
/// A part is outlined against what lies at least this far behind it, in samples.
constexpr float OutlinedGap = Side / 22.0f;
// The depth of an empty sample. Being infinite, it loses to every surface and lies behind every
// edge.
constexpr float Nothing = std::numeric_limits<float>::infinity();
constexpr Vec3 Ink = Vec3(0x2B, 0x2F, 0x4A) / 255.0f;
constexpr Vec3 Blue = Vec3(0x3D, 0x8B, 0xFF) / 255.0f;

/// A vertex as it is seen: x to the right, y down and z away, in samples.
struct Corner {
    Vec3 place;
    Vec3 color;
};

struct Sample {
    Vec3 color;
    float depth = Nothing;
};

// Turns the mesh to the viewer, lights it and fits it into the picture. There is no perspective,
// so depth can be blended evenly across a triangle in Fill.
std::vector<Corner> Project(const Mesh& mesh) {
    const Quat view = FromEuler({-14, 0, 0}) * FromEuler({0, 160, 0});
    Light light;
    light.toSun = Normalized(Vec3(-0.45f, 0.55f, -0.7f));

    std::vector<Corner> corners;
    Extent extent;
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vec3 normal(vertex.normal[0], vertex.normal[1], vertex.normal[2]);
        const Vec3 own(vertex.color[0], vertex.color[1], vertex.color[2]);
        // The fourth byte is the team's share, shown in Blue: (0, 0, 0, 255) comes out as pure
        // Blue.
        const Vec3 paint = (own + Blue * static_cast<float>(vertex.color[3])) / 255.0f;
        // Glow replaces the light by full white, so at 255 the paint keeps its own colour.
        const Vec3 lit = Lerp(light.On(view * Normalized(normal)), Vec3(1), vertex.glow / 255.0f);
        corners.push_back({view * vertex.position * Vec3(1, -1, 1), paint * lit});
        extent.Include(corners.back().place);
    }
    // Leaves room for the outer line and one more pixel on each side: 768 - 2 * (21 + 3) = 720
    // samples for the longer side. Depth is scaled alike, which makes OutlinedGap comparable.
    const float scale =
        (Side - 2 * (OuterLine + Samples)) / std::max(extent.Size().x, extent.Size().y);
    for (Corner& corner : corners) {
        corner.place = (corner.place - (extent.min + extent.max) / 2.0f) * scale + Side / 2.0f;
    }
    return corners;
}

// Draws in three steps that must keep their order: Fill sets the nearest surface for each sample,
// Outline adds ink, and Rgba shrinks the samples to pixels.
class Portrait {
public:
    explicit Portrait(const Mesh& mesh) {
        const std::vector<Corner> corners = Project(mesh);
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Fill(corners[mesh.indices[i]], corners[mesh.indices[i + 1]],
                 corners[mesh.indices[i + 2]]);
        }
        Outline();
    }

    // Averages 3 by 3 samples for each pixel. The colour comes from the covered ones alone and the
    // alpha is their share, 3 of 9 giving a third, so the alpha is straight, as AddPicture
    // expects.
    std::string Rgba() const {
        std::string bytes;
        for (int pixel = 0; pixel < Size * Size; ++pixel) {
            Vec3 sum;
            float covered = 0;
            for (int i = 0; i < Samples * Samples; ++i) {
                const Sample& sample = m_samples[Index(pixel % Size * Samples + i % Samples,
                                                       pixel / Size * Samples + i / Samples)];
                if (sample.depth != Nothing) {
                    sum += sample.color;
                    ++covered;
                }
            }
            // An empty pixel is given the colour of ink at alpha 0, so that smoothing at the rim
            // blends ink with ink.
            const Vec4 color(covered > 0 ? sum / covered : Ink, covered / (Samples * Samples));
            for (int channel = 0; channel < 4; ++channel) {
                bytes += static_cast<char>(Color32::ToByte(color[channel]));
            }
        }
        return bytes;
    }

private:
    // Clamps, so that a neighbour beyond the border is the border sample itself, and ink drawn
    // there stays inside the array.
    static std::size_t Index(int x, int y) {
        return std::clamp(y, 0, Side - 1) * Side + std::clamp(x, 0, Side - 1);
    }

    static float DoubleArea(const Vec2& a, const Vec2& b, const Vec2& c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    }

    void Fill(const Corner& a, const Corner& b, const Corner& c) {
        const float area = DoubleArea(a.place, b.place, c.place);
        // Also drops triangles without any area, by which the shares below would be divided.
        if (area <= 0) {  // seen from behind
            return;
        }
        const Vec3 least = glm::min(a.place, glm::min(b.place, c.place));
        const Vec3 most = glm::max(a.place, glm::max(b.place, c.place));
        for (int y = CeilToInt(least.y); y <= most.y; ++y) {
            for (int x = CeilToInt(least.x); x <= most.x; ++x) {
                const Vec2 point(x, y);
                // How much each corner counts at this point; the three add up to 1, and a negative
                // one means that the point lies outside.
                const Vec3 share =
                    Vec3(DoubleArea(point, b.place, c.place), DoubleArea(a.place, point, c.place),
                         DoubleArea(a.place, b.place, point)) /
                    area;
                const float depth = glm::dot(share, Vec3(a.place.z, b.place.z, c.place.z));
                Sample& sample = m_samples[Index(x, y)];
                // The small tolerance keeps rounding from opening gaps between neighbouring
                // triangles.
                if (std::min({share.x, share.y, share.z}) >= -1e-5f && depth < sample.depth) {
                    sample = {a.color * share.x + b.color * share.y + c.color * share.z, depth};
                }
            }
        }
    }

    /// Inks what lies behind each edge: thickly the empty background, thinly other parts.
    void Outline() {
        // Edges are judged on a copy without ink, or else fresh ink would be outlined in turn.
        const std::vector<Sample> plain = m_samples;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                const float depth = plain[Index(x, y)].depth;
                const float behind =
                    std::max({plain[Index(x - 1, y)].depth, plain[Index(x + 1, y)].depth,
                              plain[Index(x, y - 1)].depth, plain[Index(x, y + 1)].depth});
                // An empty sample never passes, since infinity is not greater than infinity, so
                // lines start from surfaces only.
                if (behind > depth + OutlinedGap) {
                    InkAround(x, y, behind == Nothing ? OuterLine : InnerLine, plain);
                }
            }
        }
    }

    // Inks a disc round an edge sample, but only what lies well behind it, so nearer parts are not
    // painted over.
    void InkAround(int x, int y, int radius, const std::vector<Sample>& plain) {
        const float depth = plain[Index(x, y)].depth;
        for (int down = -radius; down <= radius; ++down) {
            for (int right = -radius; right <= radius; ++right) {
                const std::size_t index = Index(x + right, y + down);
                // The thick line is for the empty background. Where the same disc reaches another
                // part, it shrinks to the thin one.
                const int reach = plain[index].depth == Nothing ? radius : InnerLine;
                if (right * right + down * down <= reach * reach &&
                    plain[index].depth > depth + OutlinedGap) {
                    // The finite depth makes Rgba count the ink as covered.
                    m_samples[index] = {Ink, depth};
                }
            }
        }
    }

    std::vector<Sample> m_samples = std::vector<Sample>(Side * Side);
};

}  // namespace

// The key holds the encoded mesh, so a portrait is drawn again only when the mesh or Revision
// changes.
void AddPortrait(const Bake& bake, const std::string& name, const Mesh& mesh) {
    AddPicture("Icons/" + name, Size, Size,
               bake.Cached(Format("portrait {0}", Revision) + mesh.Encode(),
                           [&] { return Portrait(mesh).Rgba(); }));
}

}  // namespace dralm::bake
