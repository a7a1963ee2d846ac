/*
 * Finds fonts through fontconfig, draws their glyphs with FreeType and packs them into one
 * texture. Faces opens a family on first use and falls back to a Chinese font for characters it
 * lacks; GlyphSheet stores the drawn glyphs by face, index, size and outline. When the sheet is
 * full it is emptied and its generation rises, so pictures and meshes made earlier are void and
 * must be fetched again.
 */
#include "engine/canvas/Fonts.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>
#include <map>
#include <tuple>
#include <utility>

#include "engine/core/Owned.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"

#ifdef DRALM_ADDRESS_SANITIZER
/// fontconfig links its memory by offsets, so what it holds during a leak check looks lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}
#endif

namespace dralm::Fonts {
namespace {

constexpr const char* SimplifiedFamily = "Noto Sans CJK SC";
constexpr const char* TraditionalFamily = "Noto Sans CJK TC";
constexpr float Subpixels = 64;  // FreeType's unit

struct Glyph {
    FT_Face face = nullptr;
    FT_UInt index = 0;
};

class Faces {
public:
    Faces() : m_config(FcInitLoadConfigAndFonts()) {
        FT_Library library = nullptr;
        if (!m_config || FT_Init_FreeType(&library) != 0) {
            throw std::runtime_error("the system's fonts cannot be reached");
        }
        m_library.reset(library);
    }

    FT_Library Library() const { return m_library.get(); }

    FT_Face Get(const std::string& family) {
        // A face stays open once loaded, so its pointer can serve as part of the sheet's key. If
        // Open throws, the entry stays empty and the next call tries again.
        auto& face = m_faces[family];
        if (!face) {
            face.reset(Open(family));
        }
        return face.get();
    }

    /// The face that fontconfig would give for that family and weight, when it is of that family.
    Owned<FT_FaceRec, FT_Done_Face> Match(const std::string& family, int weight,
                                          int* matchedWeight = nullptr) const {
        const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
        const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
        FcPatternAddString(wanted.get(), FC_FAMILY, name);
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight);
        FcDefaultSubstitute(wanted.get());
        FcResult result = FcResultNoMatch;
        const Owned<FcPattern, FcPatternDestroy> match(
            FcFontMatch(m_config.get(), wanted.get(), &result));

        // The best match may be of any family, and one file may hold several faces.
        FcChar8* found = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        FT_Face face = nullptr;
        // fontconfig offers its nearest font even when the family is missing, hence the comparison
        // of names. The strings belong to the match, so they are used while it lives.
        if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch ||
            FcStrCmpIgnoreCase(found, name) != 0 ||
            FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) != FcResultMatch ||
            FT_New_Face(Library(), reinterpret_cast<const char*>(file), index, &face) != 0) {
            return nullptr;
        }
        if (matchedWeight &&
            FcPatternGetInteger(match.get(), FC_WEIGHT, 0, matchedWeight) != FcResultMatch) {
            *matchedWeight = FC_WEIGHT_REGULAR;
        }
        return Owned<FT_FaceRec, FT_Done_Face>(face);
    }

    Glyph Find(const FontChoice& font, char32_t character) {
        // A no-break space is looked up as a plain space, so a font without it does not send the
        // text to the fallback.
        character = character == U'\u00A0' ? U' ' : character;
        FT_Face face = Get(font.family);
        // Index 0 is the font's sign for a missing glyph. If the fallback lacks the character too,
        // the index returned is 0 and that sign gets drawn.
        if (FT_Get_Char_Index(face, character) == 0) {
            face = Get(font.traditional ? TraditionalFamily : SimplifiedFamily);
        }
        return {face, FT_Get_Char_Index(face, character)};
    }

private:
    FT_Face Open(const std::string& family) const {
        auto face = Match(family, FC_WEIGHT_EXTRABOLD);
        if (!face) {
            throw std::runtime_error("the font \"" + family + "\" is not installed");
        }
        // Ownership passes to the entry in m_faces.
        return face.release();
    }

    // Members are destroyed in reverse order, so the faces are closed before the library they
    // depend on.
    Owned<FcConfig, FcConfigDestroy> m_config;
    Owned<FT_LibraryRec_, FT_Done_FreeType> m_library;
    std::map<std::string, Owned<FT_FaceRec, FT_Done_Face>> m_faces;
};

PerRun<Faces> g_faces;

/// Null when the font cannot draw it. The size and the outline are in subpixels.
Owned<FT_GlyphRec, FT_Done_Glyph> Rasterise(Glyph glyph, int size, int outline) {
    FT_Glyph shape = nullptr;
    // At 72 dots per inch a point is a pixel, so a size of 1280 subpixels means 20 pixels. The
    // width of 0 takes over the height.
    if (FT_Set_Char_Size(glyph.face, 0, size, 72, 72) != 0 ||
        FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(glyph.face->glyph, &shape) != 0) {
        return nullptr;
    }
    FT_Stroker stroker = nullptr;
    if (outline > 0 && FT_Stroker_New(g_faces->Library(), &stroker) == 0) {
        FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&shape, stroker, true);
        FT_Stroker_Done(stroker);
    }
    // On success the call frees the outline and puts the bitmap in its place; on failure the
    // outline remains. Taking ownership only afterwards frees whichever is left exactly once.
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    Owned<FT_GlyphRec, FT_Done_Glyph> owned(shape);
    return drawn ? std::move(owned) : nullptr;
}

/// Glyphs on shelves. When it is full it starts afresh, and larger if it has to.
class GlyphSheet {
public:
    GlyphPicture Get(Glyph glyph, int size, int outline) {
        const auto key = std::tuple(glyph.face, glyph.index, size, outline);
        if (const auto known = m_pictures.find(key); known != m_pictures.end()) {
            return known->second;
        }
        const auto drawn = Rasterise(glyph, size, outline);
        // A glyph that cannot be drawn is remembered as an empty picture, so it is not tried again
        // for each use.
        const GlyphPicture picture =
            drawn ? Add(*reinterpret_cast<FT_BitmapGlyph>(drawn.get())) : GlyphPicture();
        // Stored only after Add, which may clear the map to make room.
        return m_pictures[key] = picture;
    }

    const Texture* GetTexture() const { return &m_texture; }
    int Generation() const { return m_generation; }

private:
    static constexpr int LargestSide = 4096;

    GlyphPicture Add(const FT_BitmapGlyphRec& glyph) {
        // An empty pixel all round lets a scaled or turned glyph fade out at its edge.
        const int width = static_cast<int>(glyph.bitmap.width) + 2;
        const int height = static_cast<int>(glyph.bitmap.rows) + 2;
        // A width of 2 is the border alone, as for a space, and needs no room on the sheet.
        if (width == 2 || std::max(width, height) > m_side) {
            return {};
        }
        // Glyphs fill a shelf from left to right; the next shelf starts below the tallest glyph of
        // this one.
        if (m_x + width > m_side) {
            m_x = 0;
            m_y += std::exchange(m_shelfHeight, 0);
        }
        // Starting afresh also resets m_x and m_y, so the glyph at hand becomes the first on the
        // empty sheet.
        if (m_y + height > m_side) {
            StartAfresh();
        }
        Bitmap& pixels = m_texture.EditPixels();
        for (int row = 0; row < height - 2; ++row) {
            std::copy_n(glyph.bitmap.buffer + row * glyph.bitmap.pitch, width - 2,
                        pixels.Pixel(m_x + 1, m_y + 1 + row));
        }
        // The lower left corner relative to the pen, with y upwards and the border included: 22
        // rows with a top of 20 give 20 + 1 - 24 = -3.
        const Vec2 corner(glyph.left - 1, glyph.top + 1 - height);
        const auto side = static_cast<float>(m_side);
        // Rows of the sheet run downwards while the glyph's y runs upwards, so the lower corner
        // gets the larger texture y.
        const GlyphPicture picture{{corner, corner + Vec2(width, height)},
                                   {Vec2(m_x, m_y + height) / side, Vec2(m_x + width, m_y) / side}};
        m_x += width;
        m_shelfHeight = std::max(m_shelfHeight, height);
        return picture;
    }

    void StartAfresh() {
        // Filling up twice in one frame means that the frame's text does not fit, so the side
        // doubles, from 1024 up to 4096. Otherwise the old size is kept and only stale glyphs are
        // lost.
        if (std::exchange(m_emptiedInFrame, Time::FrameCount()) == Time::FrameCount()) {
            m_side = std::min(m_side * 2, LargestSide);
        }
        m_texture.EditPixels() = Bitmap(m_side, m_side, PixelFormat::Alpha);
        m_pictures.clear();
        m_x = m_y = m_shelfHeight = 0;
        // Tells holders of earlier pictures that their texture coordinates no longer apply.
        ++m_generation;
    }

    // Must stay ahead of m_texture, whose initialiser reads it.
    int m_side = 1024;
    Texture m_texture{Bitmap(m_side, m_side, PixelFormat::Alpha)};
    std::map<std::tuple<FT_Face, FT_UInt, int, int>, GlyphPicture> m_pictures;
    int m_x = 0;
    int m_y = 0;
    int m_shelfHeight = 0;
    int m_generation = 0;
    int m_emptiedInFrame = -1;
};

PerRun<GlyphSheet> g_sheet;

}  // namespace

void Require() {
    // Opens the standard fonts ahead of use, so a missing one throws here and not in the middle of
    // drawing text.
    g_faces->Get(FontChoice().family);
    g_faces->Get(SimplifiedFamily);
    g_faces->Get(TraditionalFamily);
}

void RequireGlyphs(const std::string& family, bool bold, std::string_view text) {
    int weight = 0;
    const auto face = g_faces->Match(family, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, &weight);
    if (!face) {
        throw std::runtime_error("the font \"" + family + "\" is not installed");
    }
    // A family without a bold face is matched by a lighter one, so the weight actually found has
    // to be compared.
    if (bold && weight < FC_WEIGHT_BOLD) {
        throw std::runtime_error("the font \"" + family + "\" has no bold face");
    }
    for (const char32_t character : DecodeUtf8(text)) {
        // Spaces and control characters need no glyph and are passed over.
        if (character > U' ' && FT_Get_Char_Index(face.get(), character) == 0) {
            throw std::runtime_error("the font \"" + family + "\" cannot draw \"" +
                                     EncodeUtf8(std::u32string(1, character)) + "\"");
        }
    }
}

float Advance(const FontChoice& font, char32_t character, char32_t next) {
    const Glyph glyph = g_faces->Find(font, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    FT_Vector kerning{};
    FT_Get_Kerning(glyph.face, glyph.index, FT_Get_Char_Index(glyph.face, next),
                   FT_KERNING_UNSCALED, &kerning);
    // In parts of the font size, so callers multiply by it: 600 units less 50 of kerning at 1000
    // per em give 0.55.
    return static_cast<float>(advance + kerning.x) / glyph.face->units_per_EM;
}

GlyphPicture Picture(const FontChoice& font, char32_t character, float size, float outline) {
    // Rounding to subpixels lets nearly equal sizes share a picture: 20 and 20.001 both become
    // 1280.
    return g_sheet->Get(g_faces->Find(font, character), RoundToInt(size * Subpixels),
                        RoundToInt(outline * Subpixels));
}

const Texture* GlyphTexture() {
    return g_sheet->GetTexture();
}

int Generation() {
    return g_sheet->Generation();
}

}  // namespace dralm::Fonts
