/*
 * Turns a sprite, a texture or a plain colour into quads or triangles for the graphic's mesh.
 * PopulateMesh picks the source and the area, then hands over to a filled, a sliced or a simple
 * form. Positions and uv are cut by the same shares, so a partly filled picture is uncovered
 * rather than squeezed.
 */
#include "engine/canvas/Image.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace dralm {
namespace {

// The v axis is turned over: the bottom of the area takes v = 1 and its top v = 0.
constexpr Area WholeTexture{{0, 1}, {1, 0}};

/// The largest area of that shape in the middle of `room`.
Area Fitted(const Area& room, Vec2 shape) {
    // The tighter axis decides. A 50 x 50 shape in a room of 200 x 100 has ratios 4 and 2, and so
    // becomes 100 x 100.
    const Vec2 ratio = room.Size() / shape;
    const Vec2 half = shape * std::min(ratio.x, ratio.y) * 0.5f;
    return {room.Center() - half, room.Center() + half};
}

/// Where a hand at that share of a clockwise turn from the top meets the edge of the unit square.
Vec2 OnRim(float turn) {
    const Vec2 direction(std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi));
    // Dividing by the larger part pushes the direction out to the square: an eighth of a turn
    // gives the corner (1, 1), a quarter gives (1, 0.5).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

DRALM_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", m_sprite);
    fields("type", m_type);
    fields("fillMethod", m_fillMethod);
    fields("fillAmount", m_fillAmount);
    fields("borderScale", m_borderScale);
    fields("fillCenter", m_fillCenter);
    fields("keepAspect", m_keepAspect);
}

const Texture* Image::MainTexture() const {
    return m_sprite && !m_texture ? m_sprite->GetTexture() : m_texture.get();
}

void Image::PopulateMesh(CanvasMesh& mesh, const Area& room) {
    // With a texture set the sprite counts for nothing here, its border included, in step with
    // MainTexture().
    const Sprite* sprite = m_texture ? nullptr : m_sprite.get();
    if (sprite && !sprite->GetTexture()) {
        return;  // a picture that could not be loaded is left out, rather than shown as a blank
    }
    const Area uv = sprite ? sprite->uv : WholeTexture;
    Area area = room;
    if (m_keepAspect && (sprite || m_texture)) {
        area = Fitted(room, sprite ? sprite->size : Vec2(m_texture->Width(), m_texture->Height()));
    }
    if (m_type == ImageType::Filled) {
        AddFilled(mesh, area, uv);
    } else if (m_type == ImageType::Sliced && sprite && sprite->border != Insets()) {
        AddSlices(mesh, area);
    } else {
        mesh.AddQuad(area, uv, GetColor());
    }
}

void Image::AddSlices(CanvasMesh& mesh, const Area& area) const {
    const Insets& border = m_sprite->border;
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    // Borders that do not fit shrink on both axes alike, which keeps round corners round.
    const Vec2 room = area.Size() / glm::max(border.Total(), Vec2(0.001f));
    // Borders of 20 + 20 on an area 20 wide give room.x = 0.5, so each is drawn at most 10 wide.
    const float scale = std::min({m_borderScale, room.x, room.y});
    const Area& uv = m_sprite->uv;
    const Vec2 lines[]{area.min, area.min + low * scale, area.max - high * scale, area.max};
    // The uv lines ignore the scale, so a shrunken corner still shows its whole part of the
    // picture.
    const Vec2 uvLines[]{uv.min, uv.At(low / m_sprite->size), uv.At(1.0f - high / m_sprite->size),
                         uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* grid) {
                return Area{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            if (m_fillCenter || row != 1 || column != 1) {
                mesh.AddQuad(cell(lines), cell(uvLines), GetColor());
            }
        }
    }
}

void Image::AddFilled(CanvasMesh& mesh, const Area& area, const Area& uv) const {
    const float amount = m_fillAmount;
    if (m_fillMethod == FillMethod::Radial) {
        constexpr float Octant = 0.125f;
        // Steps of an eighth put every corner of the square on a step, so each triangle's outer
        // side runs straight along one edge. An amount of 0.3 gives triangles up to 0.125, 0.25
        // and 0.3; zero gives none.
        for (float from = 0; from < amount; from += Octant) {
            for (const Vec2& at :
                 {Vec2(0.5f), OnRim(from), OnRim(std::min(from + Octant, amount))}) {
                mesh.vertices.push_back({area.At(at), uv.At(at), GetColor()});
            }
        }
        return;
    }
    const Vec2 min(m_fillMethod == FillMethod::Right ? 1 - amount : 0,
                   m_fillMethod == FillMethod::Top ? 1 - amount : 0);
    const Vec2 max(m_fillMethod == FillMethod::Left ? amount : 1,
                   m_fillMethod == FillMethod::Bottom ? amount : 1);
    mesh.AddQuad({area.At(min), area.At(max)}, {uv.At(min), uv.At(max)}, GetColor());
}

}  // namespace dralm
