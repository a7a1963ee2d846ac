// Outlines and shadows made of moved copies of a label's mesh.
#pragma once

#include "engine/canvas/Graphic.h"

namespace dralm {

/// Lays a coloured, moved copy beneath the last `count` vertices, which stay the last.
void AddOffsetCopy(CanvasMesh& mesh, std::size_t count, Color color, Vec2 offset);
/// Four such copies, one along each diagonal.
void AddOutlineCopies(CanvasMesh& mesh, std::size_t count, Color color, Vec2 distance);

struct UIItemTextColorData {
    void Describe(Fields& fields);

    Color m_fontColor;
    bool m_useOutline = false;
    Color m_outlineColor;
    bool m_useShadow = false;
    Color m_shadowColor;
};

class UIItemTextEffect final : public MeshEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(CanvasMesh& mesh) override;

    /// Takes all but the font's colour.
    void SetColorData(const UIItemTextColorData& data);

private:
    Vec2 m_outlineDistance;
    Vec2 m_shadowDistance;
    UIItemTextColorData m_colors;
};

}  // namespace dralm
