/*
 * Turns a string into glyph quads and answers questions about its layout. Measuring, placing the
 * caret and building the mesh each make a fresh TextLayout; the last two place lines through
 * LineStart, which keeps the caret in step with the drawn text. PopulateMesh notes the pixel scale
 * and glyph generation that it used, and IsMeshOutdated compares them with the current ones.
 */
#include "engine/canvas/Text.h"

#include <numeric>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Rect.h"

namespace dralm {
namespace {

/// From the top of a line, in units of the size: this centres capitals and Chinese characters.
constexpr float Baseline = 0.87f;

/// The top left corner of a line.
Vec2 LineStart(const TextLayout& layout, std::size_t line, const Area& area, Vec2 align) {
    const Vec2 spare = area.Size() - Vec2(layout.lines[line].width, layout.Extent().y);
    return {area.min.x + spare.x * align.x,
            area.max.y - spare.y * (1 - align.y) -
                static_cast<float>(line) * layout.lineHeight * layout.size};
}

}  // namespace

DRALM_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", m_text);
    fields("size", m_style.size);
    fields("font", m_style.font.family);
    fields("lineHeight", m_style.lineHeight);
    fields("wrap", m_style.wrap);
    fields("shrink", m_style.shrink);
    fields("align", m_align);
    fields("outline", m_outline);
    fields("outlineColor", m_outlineColor);
    fields("shadow", m_shadow);
}

Vec2 Text::PreferredSize(float width) const {
    // The unlimited height means that only the width can ask for a smaller size.
    return TextLayout(m_text, m_style, {width, std::numeric_limits<float>::max()}).Extent();
}

TextLayout Text::Layout() const {
    return {m_text, m_style, Rect::Of(Object()).Size()};
}

Area Text::CaretArea(int index) const {
    const TextLayout layout = Layout();
    std::size_t line = 0;
    while (line + 1 < layout.lines.size() && index > layout.lines[line].end) {
        ++line;
    }
    const auto [begin, end, width] = layout.lines[line];
    const auto first = layout.advances.begin();
    Vec2 top = LineStart(layout, line, Rect::Of(Object()), m_align.min);
    // The clamp puts an index among the spaces dropped at a line break at the start of the next
    // line.
    top.x +=
        layout.size * std::accumulate(first + begin, first + std::clamp(index, begin, end), 0.0f);
    return {top - Vec2(0, layout.size), top};
}

const Texture* Text::MainTexture() const {
    return Fonts::GlyphTexture();
}

void Text::PopulateMesh(CanvasMesh& mesh, const Area& area) {
    const float scale = m_meshPixelsPerUnit = Canvas::PixelsPerUnit();
    // Read before any glyph is requested, so that a change while the mesh is built leaves it
    // outdated.
    m_meshGeneration = Fonts::Generation();
    const TextLayout layout(m_text, m_style, area.Size());
    // Outline and shadow shrink with the text: at size 30 instead of 40, an outline of 4 becomes
    // 3.
    const float shrunk = layout.size / std::max(m_style.size, 1.0f);

    const auto addLayer = [&](float outline, float drop, Color color) {
        for (std::size_t line = 0; line < layout.lines.size(); ++line) {
            Vec2 pen = LineStart(layout, line, area, m_align.min);
            pen.y -= Baseline * layout.size;
            for (int i = layout.lines[line].begin; i < layout.lines[line].end; ++i) {
                const GlyphPicture glyph =
                    Fonts::Picture(m_style.font, layout.characters[i], layout.size * scale,
                                   outline * shrunk * scale);
                // Glyphs start on whole pixels, and the drop is rounded by itself so that the
                // shadow is also whole pixels away. The pen stays unrounded, so rounding errors do
                // not add up along the line.
                const Vec2 at =
                    glm::round(pen * scale) - Vec2(0, std::round(drop * shrunk * scale));
                mesh.AddQuad({(at + glyph.pixels.min) / scale, (at + glyph.pixels.max) / scale},
                             glyph.uv, color);
                pen.x += layout.advances[i] * layout.size;
            }
        }
    };
    // Multiplying the alphas makes the outline and shadow fade together with the text.
    const Color rim = m_outlineColor.WithAlpha(m_outlineColor.a * GetColor().a);
    // The layers go from back to front: shadow, outline, then the characters themselves.
    if (m_shadow != 0) {
        addLayer(m_outline, m_shadow, rim);
    }
    if (m_outline > 0) {
        addLayer(m_outline, 0, rim);
    }
    addLayer(0, 0, GetColor());
}

bool Text::IsMeshOutdated() const {
    return m_meshPixelsPerUnit != Canvas::PixelsPerUnit() ||
           m_meshGeneration != Fonts::Generation();
}

}  // namespace dralm
