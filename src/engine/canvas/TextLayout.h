#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Fonts.h"

namespace dralm {

struct TextStyle {
    FontChoice font;
    float size = 32;
    float lineHeight = 1.2f;  // in units of the size
    bool wrap = true;
    bool shrink = true;
};

/// A text broken into lines. Lines break at spaces and between Chinese characters.
struct TextLayout {
    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;
    };

    /// Sets the text within `room`, at a smaller size when the style allows it and the room asks.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 room);

    Vec2 Extent() const;

    std::u32string characters;
    std::vector<float> advances;  // in units of the size
    std::vector<Line> lines;
    float size = 0;
    float lineHeight = 0;

private:
    /// False when a word had to be cut.
    bool BreakLines(float width);
};

}  // namespace dralm
