/*
 * Holds the palettes of text colours, outline colours and sizes, and finds their entries by id.
 * Each palette is a static local, built on the first call and unchanged after it, so a lookup can
 * return a pointer into it that stays valid as long as the program runs. The two colour palettes
 * are generated from bare colour lists, while the sizes are written out entry by entry.
 */
#include "ui/text/TolvarLabelFont.h"

#include <algorithm>

namespace dralm::TolvarLabelFont {
namespace {

/// The colours get the ids from 1 on, and their names from the enumeration Names.
template <class Id, class Names>
std::vector<PaletteColor<Id>> MakePalette(std::initializer_list<std::uint32_t> colors) {
    std::vector<PaletteColor<Id>> palette;
    for (const std::uint32_t rgb : colors) {
        // The id is the place in the list plus one: the first colour, 0xFFFFFF, becomes c1 with
        // the name 白. A colour put in the middle would shift the id and name of each one after it.
        const int id = static_cast<int>(palette.size()) + 1;
        palette.emplace_back(static_cast<Id>(id), EnumName(static_cast<Names>(id)),
                             Color::FromHex(rgb));
    }
    return palette;
}

template <class Entry, class Id>
const Entry* Find(const std::vector<Entry>& entries, Id id, Id Entry::*key) {
    const auto found = std::ranges::find(entries, id, key);
    // An id without an entry, such as `none`, ends here as null, so callers must check before they
    // read.
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

const std::vector<DefaultColorFont>& FontColorArr() {
    static const auto palette = MakePalette<EFontColor, EFontColorCN>(
        {0xFFFFFF, 0x4E4C4A, 0x696969, 0xFF9001, 0xFFECB9, 0xEAB010, 0x6EB2DF, 0x48D922, 0xE92114,
         0x71FF46, 0xFF9CEE, 0xEDA858, 0xFF7E7E, 0xFEDE61});
    return palette;
}

const std::vector<DefaultColorFontEffect>& FontEffectArr() {
    static const auto palette = MakePalette<EFontEffect, EFontEffectCN>(
        {0x3E2E1D, 0x000000, 0xFFFFFF, 0x890000, 0x523416, 0x0C570C, 0x581059, 0x2A4761, 0xFFFFFF,
         0x431308, 0x4B1605, 0x000000, 0x111111});
    return palette;
}

const std::vector<DefaultSize>& FontSizeArr() {
    // The size is stored apart from the id, because the enumerator itself is no measure: size_36
    // is the second entry, with size 36.
    static const std::vector<DefaultSize> sizes{
        {EFontSize::size_32, "32号最小字号", 32},
        {EFontSize::size_36, "36号数量、数值、数字类文字", 36},
        {EFontSize::size_42, "42号常规、控件、名称类文字", 42},
        {EFontSize::size_48, "48号标题、警示语、询问语类文字", 48},
        {EFontSize::size_56, "56号大标题、大名称、大警示语类文字", 56},
        {EFontSize::size_80, "80号超大标题", 80},
        {EFontSize::size_120, "120号超超大标题", 120},
        {EFontSize::size_160, "160号最大字号", 160},
    };
    return sizes;
}

const DefaultColorFont* GetFontColor(EFontColor id) {
    return Find(FontColorArr(), id, &DefaultColorFont::colorType);
}

const DefaultColorFontEffect* GetEffectColor(EFontEffect id) {
    return Find(FontEffectArr(), id, &DefaultColorFontEffect::colorType);
}

const DefaultSize* GetFontSize(EFontSize id) {
    return Find(FontSizeArr(), id, &DefaultSize::e);
}

}  // namespace dralm::TolvarLabelFont
