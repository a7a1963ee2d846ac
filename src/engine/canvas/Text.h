#pragma once

#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/TextLayout.h"

namespace dralm {

/// A label. It wraps, and shrinks as far as it must to stay inside its rectangle.
///
///     Text: {text: "120", size: 40, align: Left, outline: 4}
class Text : public Graphic {
public:
    void Describe(Fields& fields) override;

    /// What is shown.
    const std::string& GetText() const { return m_text; }
    virtual void SetText(const std::string& text) { Change(m_text, text); }

    float FontSize() const { return m_style.size; }
    void SetFontSize(float size) { Change(m_style.size, size); }
    /// A family's name. Characters that it lacks come from the Chinese font.
    const std::string& Font() const { return m_style.font.family; }
    void SetFont(const std::string& family) { Change(m_style.font.family, family); }
    /// Chooses the traditional shapes of Chinese characters.
    void SetTraditional(bool traditional) { Change(m_style.font.traditional, traditional); }
    void SetOutlineColor(Color color) { Change(m_outlineColor, color); }

    /// What the text needs at its full size, when wrapped at that width.
    Vec2 PreferredSize(float width) const;
    /// The text as it is set in its rectangle; its size tells how far it had to shrink.
    TextLayout Layout() const;
    /// The place before the character of that index, in the object's own coordinates.
    Area CaretArea(int index) const;

    const Texture* MainTexture() const override;
    bool SnapsToPixels() const override { return true; }

protected:
    void PopulateMesh(CanvasMesh& mesh, const Area& area) override;

private:
    bool IsMeshOutdated() const override;

    std::string m_text;
    TextStyle m_style;
    Anchor m_align{{{0.5f, 0.5f}, {0.5f, 0.5f}}};
    float m_outline = 0;
    Color m_outlineColor = Color::FromHex(0x2B2F4A);
    float m_shadow = 0;  // how far down; in the outline's colour

    float m_meshPixelsPerUnit = 0;
    int m_meshGeneration = 0;
};

}  // namespace dralm
