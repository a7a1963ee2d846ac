#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace dralm {

class Texture;

struct DrawVertex {
    Vec3 position;  // over the cameras: in pixels from the picture's bottom left corner
    Vec2 uv;        // (0, 0) is the texture's top left corner
    Color32 color;
};

struct DrawStyle {
    /// Null is plain white. It must live until the frame is drawn.
    const Texture* texture = nullptr;
    /// Left, bottom, right and top in pixels; nothing is drawn outside.
    std::optional<Vec4> clip;
    bool gray = false;
    bool additive = false;
    /// In the world: not hidden by what stands in front.
    bool onTop = false;

    bool operator==(const DrawStyle&) const = default;
};

/// Unlit triangles of one frame, blended in the order of adding. Neighbours of one style share a
/// draw call.
class DrawList {
public:
    struct Batch {
        DrawStyle style;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// The corners go round the quad, in either direction.
    void AddQuad(const DrawStyle& style, const DrawVertex& a, const DrawVertex& b,
                 const DrawVertex& c, const DrawVertex& d);
    /// Four vertices to a quad.
    void AddQuads(const DrawStyle& style, std::span<const DrawVertex> vertices);
    /// Three vertices to a triangle.
    void AddTriangles(const DrawStyle& style, std::span<const DrawVertex> vertices);
    void Clear();

    /// Their colours are premultiplied.
    const std::vector<DrawVertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    const std::vector<Batch>& Batches() const { return m_batches; }

private:
    void Add(DrawStyle style, std::span<const DrawVertex> vertices, std::uint32_t corners);

    std::vector<DrawVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Batch> m_batches;
};

}  // namespace dralm
