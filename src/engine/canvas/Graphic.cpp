/*
 * Keeps a graphic's triangles between frames and rebuilds them on demand. Mesh() compares the
 * object's rectangle with the one last used, and a change there, an Invalidate() or an outdated
 * mesh leads to a rebuild. PopulateMesh fills the emptied mesh first, then the enabled effects
 * alter it in turn.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/Rect.h"

namespace dralm {

void CanvasMesh::AddQuad(const std::array<CanvasVertex, 4>& corners) {
    for (const int corner : {0, 1, 2, 2, 3, 0}) {
        vertices.push_back(corners[corner]);
    }
}

void CanvasMesh::AddQuad(const Area& area, const Area& uv, Color32 color) {
    const auto corner = [&](Vec2 at) { return CanvasVertex{area.At(at), uv.At(at), color}; };
    if (!area.IsEmpty()) {
        AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    }
}

void Graphic::Describe(Fields& fields) {
    fields("color", m_color);
    fields("material", m_material);
    fields("blocks", m_blocks);
}

const CanvasMesh& Graphic::Mesh() {
    // A changed rectangle sets m_stale here, so this has to come before the test that reads and
    // clears it.
    Change(m_meshArea, Rect::Of(Object()));
    if (std::exchange(m_stale, false) || IsMeshOutdated()) {
        m_mesh.vertices.clear();
        PopulateMesh(m_mesh, m_meshArea);
        Object().ForEachComponent<MeshEffect>([&](MeshEffect& effect) {
            if (effect.IsEnabled()) {
                effect.ModifyMesh(m_mesh);
            }
        });
    }
    return m_mesh;
}

void MeshEffect::InvalidateGraphic() const {
    Object().ForEachComponent<Graphic>([](Graphic& graphic) { graphic.Invalidate(); });
}

}  // namespace dralm
