#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace dralm {

/// Sliced is Simple for a sprite without a border, and is the default.
DRALM_ENUM(ImageType, Simple, Sliced, Filled);
/// Where a filled image grows from. Radial runs clockwise from the top.
DRALM_ENUM(FillMethod, Left, Right, Bottom, Top, Radial);

/// Shows a sprite, a texture such as a camera's picture, or with neither its plain colour.
///
///     Image: {sprite: Icons/Gold, keepAspect: true}
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { Change(m_sprite, sprite); }
    /// A texture is shown instead of the sprite.
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { Change(m_texture, texture); }

    ImageType Type() const { return m_type; }
    void SetType(ImageType type) { Change(m_type, type); }
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill) { Change(m_fillCenter, fill); }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { Change(m_fillAmount, Clamp01(amount)); }

    const Texture* MainTexture() const override;

private:
    void PopulateMesh(CanvasMesh& mesh, const Area& area) override;
    void AddSlices(CanvasMesh& mesh, const Area& area) const;
    void AddFilled(CanvasMesh& mesh, const Area& area, const Area& uv) const;

    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Texture> m_texture;
    ImageType m_type = ImageType::Sliced;
    FillMethod m_fillMethod = FillMethod::Left;
    float m_fillAmount = 1;
    float m_borderScale = 1;
    bool m_fillCenter = true;
    bool m_keepAspect = false;
};

}  // namespace dralm
