// The fonts of the system, and the one texture that holds their glyphs at the sizes in use.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/Area.h"

namespace dralm {

class Texture;

struct FontChoice {
    std::string family = "Dosis";
    bool traditional = false;
};

struct GlyphPicture {
    Area pixels;  // from the pen on the baseline
    Area uv;
};

namespace Fonts {

/// Throws, naming the font, when one that the game needs is not installed.
void Require();

/// Throws, naming the font and what it lacks, unless that family is installed (in a bold face when
/// asked) and has a glyph for every character of the text. A drawing that names a font is checked
/// so, since fontconfig quietly puts another in the place of a missing one.
void RequireGlyphs(const std::string& family, bool bold, std::string_view text);

/// How far the pen moves for a character that `next` follows, in units of the font's size.
float Advance(const FontChoice& font, char32_t character, char32_t next);

/// The character at a size in pixels, grown by an outline of that width.
GlyphPicture Picture(const FontChoice& font, char32_t character, float size, float outline);
const Texture* GlyphTexture();
/// Rises when the texture was full and has been emptied: all earlier pictures are then void.
int Generation();

}  // namespace Fonts
}  // namespace dralm
