/*
 * Draws a sprite as one tinted quad, whose corners go from the unit square through HalfSize and
 * the transform into the world.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/canvas/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace dralm {

DRALM_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    fields("sprite", m_sprite);
    fields("color", m_color);
}

Vec3 SpriteRenderer::HalfSize() const {
    // 200 by 100 units give (1, 0.5, 0); without a sprite the bounds shrink to a point.
    return m_sprite ? Vec3(m_sprite->size / UnitsPerWorldUnit / 2.0f, 0) : Vec3();
}

Extent SpriteRenderer::Bounds() const {
    return Extent{-HalfSize(), HalfSize()}.Transformed(GetTransform().WorldMatrix());
}

// Needs a sprite, which HasTriangles tells beforehand.
void SpriteRenderer::AddTriangles(const View&, DrawList& list) {
    const auto corner = [&](float x, float y) {
        return DrawVertex{GetTransform().ToWorld(HalfSize() * Vec3(x * 2 - 1, y * 2 - 1, 0)),
                          m_sprite->uv.At({x, y}), m_color};
    };
    list.AddQuad({.texture = m_sprite->GetTexture()}, corner(0, 0), corner(0, 1), corner(1, 1),
                 corner(1, 0));
}

}  // namespace dralm
