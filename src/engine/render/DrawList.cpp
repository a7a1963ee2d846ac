#include "engine/render/DrawList.h"

#include <array>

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

void DrawList::Add(const DrawStyle& style, std::span<const DrawVertex> vertices,
                   std::uint32_t corners) {
    if (vertices.size() < corners) {
        return;
    }
    if (m_batches.empty() || m_batches.back().style != style) {
        m_batches.push_back({style, static_cast<std::uint32_t>(m_indices.size())});
    }
    auto first = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (; first + corners <= m_vertices.size(); first += corners) {
        for (std::uint32_t corner = 2; corner < corners; ++corner) {
            m_indices.insert(m_indices.end(), {first, first + corner - 1, first + corner});
            m_batches.back().indexCount += 3;
        }
    }
}

}  // namespace dralm
