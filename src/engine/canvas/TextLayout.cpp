/*
 * Breaks a text into lines and looks for a size at which they fit. The constructor takes the
 * advances once, in units of the size, and then repeats BreakLines and Extent with smaller sizes
 * until the text fits or may not shrink further. Both use the current `size`, and Extent also
 * needs the lines that BreakLines leaves.
 */
#include "engine/canvas/TextLayout.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Strings.h"

namespace dralm {
namespace {

constexpr float SmallestSize = 8;
constexpr float Tolerance = 0.01f;  // so that a text fits into the size that it asked for

bool IsChinese(char32_t character) {
    // Everything from here up counts, so kana, Hangul and emoji may be broken between as well.
    return character >= 0x2E80;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst = U"，。、：；！？）」』》”…%,.:;!?)";
    constexpr std::u32string_view NeverLast = U"（「『《“(";
    // These refusals win over the permission below. Refusing a break before a space puts it after
    // the last space of a run, where BreakLines can trim the run.
    if (after == U' ' || NeverFirst.find(after) != NeverFirst.npos ||
        NeverLast.find(before) != NeverLast.npos) {
        return false;
    }
    return before == U' ' || IsChinese(before) || IsChinese(after);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 room)
    : characters(DecodeUtf8(text)), size(style.size), lineHeight(style.lineHeight) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // For the last character, the index i + 1 equals the string's size, where operator[] gives
        // a null character.
        advances.push_back(characters[i] == U'\n'
                               ? 0
                               : Fonts::Advance(style.font, characters[i], characters[i + 1]));
    }
    room += Tolerance;
    // Sizes run 32, 30, 28 and so on; rounding down makes each step smaller, so the loop ends. A
    // style at or below SmallestSize is tried once, as it is.
    for (;; size = std::max(SmallestSize, std::floor(size * 0.96f))) {
        const bool wordsWhole = BreakLines(style.wrap ? room.x : std::numeric_limits<float>::max());
        // A cut word counts as not fitting, so shrinking is tried before a cut is accepted.
        const bool fits = wordsWhole && Extent().x <= room.x && Extent().y <= room.y;
        if (fits || !style.shrink || size <= SmallestSize) {
            return;
        }
    }
}

Vec2 TextLayout::Extent() const {
    // BreakLines always leaves at least one line, which max requires.
    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    // Three lines of size 10 at a line height of 1.2 are 10 * (1 + 2.4) = 34 high.
    return {widest, size * (1 + lineHeight * static_cast<float>(lines.size() - 1))};
}

bool TextLayout::BreakLines(float width) {
    const auto widthOf = [&](int from, int to) {
        return size * std::accumulate(advances.begin() + from, advances.begin() + to, 0.0f);
    };
    lines.clear();
    bool wordsWhole = true;
    int begin = 0;
    int lastBreak = 0;
    const int count = static_cast<int>(characters.size());
    for (int i = 0; i < count; ++i) {
        if (characters[i] == U'\n') {
            lines.push_back({begin, i, widthOf(begin, i)});
            begin = i + 1;
        } else if (i > begin) {
            lastBreak = MayBreakBetween(characters[i - 1], characters[i]) ? i : lastBreak;
            // A space never causes a break, since it may hang over the edge.
            if (characters[i] != U' ' && widthOf(begin, i + 1) > width) {
                // lastBreak is not reset for a new line; only when it is beyond `begin` does it
                // belong to this one. Otherwise the word is cut before character i.
                wordsWhole &= lastBreak > begin;
                const int next = lastBreak > begin ? lastBreak : i;
                int end = next;
                while (end > begin && characters[end - 1] == U' ') {
                    --end;
                }
                lines.push_back({begin, end, widthOf(begin, end)});
                begin = next;
            }
        }
    }
    // Gives an empty text, or one that ends in a newline, its empty last line.
    lines.push_back({begin, count, widthOf(begin, count)});
    return wordsWhole;
}

}  // namespace dralm
