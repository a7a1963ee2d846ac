#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace dralm {

class Sprite;

/// A picture in the world, centred on its object and lying in its x and y.
class SpriteRenderer final : public Renderer {
public:
    /// How many of a sprite's own units make one of the world.
    static constexpr float UnitsPerWorldUnit = 100;

    void Describe(Fields& fields) override;
    Extent Bounds() const override;
    bool HasTriangles() const override { return m_sprite != nullptr; }
    void AddTriangles(const View& view, DrawList& list) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

private:
    Vec3 HalfSize() const;

    std::shared_ptr<Sprite> m_sprite;
    Color m_color;
};

}  // namespace dralm
