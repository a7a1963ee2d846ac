/*
 * Turns polygons of three or four corners into indexed triangles with premultiplied colours. A
 * style is compared only with that of the last batch, so the order of adding survives, and two
 * styles that alternate open a new batch each time.
 */
#include "engine/render/DrawList.h"

#include <array>
#include <utility>

namespace dralm {

void DrawList::AddQuad(const DrawStyle& style, const DrawVertex& a, const DrawVertex& b,
                       const DrawVertex& c, const DrawVertex& d) {
    AddQuads(style, std::array{a, b, c, d});
}

void DrawList::AddQuads(const DrawStyle& style, std::span<const DrawVertex> vertices) {
    Add(style, vertices, 4);
}

void DrawList::AddTriangles(const DrawStyle& style, std::span<const DrawVertex> vertices) {
    Add(style, vertices, 3);
}

void DrawList::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
}

void DrawList::Add(DrawStyle style, std::span<const DrawVertex> vertices, std::uint32_t corners) {
    // Less than one polygon leaves the list untouched, so no batch without indices arises.
    if (vertices.size() < corners) {
        return;
    }
    // Once premultiplied, adding light is only an alpha of 0 and needs no draw call of its own.
    const bool additive = std::exchange(style.additive, false);
    if (m_batches.empty() || m_batches.back().style != style) {
        m_batches.push_back({style, static_cast<std::uint32_t>(m_indices.size())});
    }
    auto first = static_cast<std::uint32_t>(m_vertices.size());
    for (const DrawVertex& vertex : vertices) {
        Color32& color = m_vertices.emplace_back(vertex).color;
        for (std::uint8_t* channel : {&color.r, &color.g, &color.b}) {
            *channel = Premultiply(*channel, color.a);
        }
        color.a = additive ? 0 : color.a;
    }
    // Each polygon becomes a fan about its first corner: a quad that starts at vertex 4 gives 4,
    // 5, 6 and 4, 6, 7. Vertices beyond the last whole polygon get no index.
    for (; first + corners <= m_vertices.size(); first += corners) {
        for (std::uint32_t corner = 2; corner < corners; ++corner) {
            m_indices.insert(m_indices.end(), {first, first + corner - 1, first + corner});
            m_batches.back().indexCount += 3;
        }
    }
}

}  // namespace dralm
