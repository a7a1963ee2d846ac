#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/canvas/Area.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace dralm {

class Texture;

struct CanvasVertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
};

/// Triangles in an object's own coordinates, three vertices each; later ones lie on top.
struct CanvasMesh {
    std::vector<CanvasVertex> vertices;

    void AddQuad(const std::array<CanvasVertex, 4>& corners);
    void AddQuad(const Area& area, const Area& uv, Color32 color);
};

DRALM_ENUM(GraphicMaterial, Default, Grey);

/// Base of what a canvas draws. It fills its object's rectangle and keeps its mesh until it
/// changes.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Change(m_color, color); }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }
    GraphicMaterial Material() const { return m_material; }
    void SetMaterial(GraphicMaterial material) { m_material = material; }
    /// Whether it keeps presses from what lies beneath, as a panel does.
    bool BlocksPointer() const { return m_blocks; }
    void SetBlocksPointer(bool blocks) { m_blocks = blocks; }

    const CanvasMesh& Mesh();
    void Invalidate() { m_stale = true; }
    /// Null for plain colour.
    virtual const Texture* MainTexture() const = 0;
    /// True for a mesh that is sharp only when its origin lies on a whole pixel.
    virtual bool SnapsToPixels() const { return false; }

protected:
    virtual void PopulateMesh(CanvasMesh& mesh, const Area& area) = 0;
    /// For a mesh that depends on more than the graphic's fields and its rectangle.
    virtual bool IsMeshOutdated() const { return false; }

    template <class T> void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            Invalidate();
        }
    }

private:
    Color m_color;
    GraphicMaterial m_material = GraphicMaterial::Default;
    bool m_blocks = false;

    CanvasMesh m_mesh;
    Area m_meshArea;
    bool m_stale = true;
};

/// Changes the mesh of the graphic on its object whenever that is rebuilt.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(CanvasMesh& mesh) = 0;
    void InvalidateGraphic() const;

private:
    void OnActivate() override { InvalidateGraphic(); }
    void OnDeactivate() override { InvalidateGraphic(); }
};

}  // namespace dralm
