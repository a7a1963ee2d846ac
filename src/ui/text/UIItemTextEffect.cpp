/*
 * Adds a shadow and an outline to a label by multiplying the vertices of its mesh. The text's own
 * vertices are moved to the end each time, so every further copy is again made from the text and
 * not from an earlier effect. The shadow comes first and therefore lies beneath the outline.
 */
#include "ui/text/UIItemTextEffect.h"

namespace dralm {
namespace {

void DescribeEffects(UIItemTextColorData& data, Fields& fields) {
    fields("m_useOutline", data.m_useOutline);
    fields("m_outlineColor", data.m_outlineColor);
    fields("m_useShadow", data.m_useShadow);
    fields("m_shadowColor", data.m_shadowColor);
}

}  // namespace

DRALM_COMPONENT(UIItemTextEffect);

void AddOffsetCopy(CanvasMesh& mesh, std::size_t count, Color color, Vec2 offset) {
    std::vector<CanvasVertex>& vertices = mesh.vertices;
    const std::size_t end = vertices.size();
    vertices.reserve(end + count);
    // With 6 vertices, each is appended to slots 6 to 11 unchanged, and slots 0 to 5 are then
    // turned into the moved copy.
    for (std::size_t i = end - count; i < end; ++i) {
        vertices.push_back(vertices[i]);
        Color32 faded = color;
        // Multiplies both opacities, so the effect fades with the text: 128 in the colour and 128
        // in the vertex give 64.
        faded.a = static_cast<std::uint8_t>(faded.a * vertices[i].color.a / 255);
        vertices[i].position += offset;
        vertices[i].color = faded;
    }
}

void AddOutlineCopies(CanvasMesh& mesh, std::size_t count, Color color, Vec2 distance) {
    // One allocation for all four passes: 6 vertices grow to 30.
    mesh.vertices.reserve(mesh.vertices.size() + 4 * count);
    for (const Vec2& signs : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        AddOffsetCopy(mesh, count, color, distance * signs);
    }
}

void UIItemTextColorData::Describe(Fields& fields) {
    fields("m_fontColor", m_fontColor);
    DescribeEffects(*this, fields);
}

void UIItemTextEffect::Describe(Fields& fields) {
    fields("m_outlineDistance", m_outlineDistance);
    fields("m_shadowDistance", m_shadowDistance);
    DescribeEffects(m_colors, fields);
}

void UIItemTextEffect::ModifyMesh(CanvasMesh& mesh) {
    // Taken before any copy is added, since the mesh grows: with both effects 6 vertices become
    // 12, then 36, while the text remains the last 6.
    const std::size_t count = mesh.vertices.size();
    if (m_colors.m_useShadow) {
        AddOffsetCopy(mesh, count, m_colors.m_shadowColor, m_shadowDistance);
    }
    if (m_colors.m_useOutline) {
        AddOutlineCopies(mesh, count, m_colors.m_outlineColor, m_outlineDistance);
    }
}

void UIItemTextEffect::SetColorData(const UIItemTextColorData& data) {
    m_colors = data;
    InvalidateGraphic();
}

}  // namespace dralm
