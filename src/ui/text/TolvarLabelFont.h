// The house palette of text colours, outline colours and sizes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace dralm {

// The order counts, not the digits in the names: c1 to c14 are matched by position with the
// colours listed in FontColorArr.
DRALM_ENUM(EFontColor, none, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14);
// The names go on at c26, but the numbers start again after `none`: c26 is 1 and c38 is 13, as
// FontEffectArr numbers its colours.
DRALM_ENUM(EFontEffect, none, c26, c27, c28, c29, c30, c31, c32, c33, c34, c35, c36, c37, c38);
DRALM_ENUM(EFontSize, none, size_32, size_36, size_42, size_48, size_56, size_80, size_120,
           size_160);

// The same numbers under the designers' names, which content uses.
DRALM_ENUM(EFontColorCN, 无, 白, 黑, 灰, 橙, 文字浅黄, 文字黄, 文字蓝, 文字绿, 文字红, 粉绿, 粉紫,
           粉褐, 粉红, 粉黄);
// Here 无 is the ninth outline colour, the partner of c34, and not the partner of `none`;
// GetEffectColor finds an entry for it.
DRALM_ENUM(EFontEffectCN, none, 默认棕灰, 纯黑, 纯白, 警告红, 提示褐, 增益绿, 魔幻紫, 减益蓝, 无,
           名次黄边框, 名次橙边框, 胜利结算金边框, 失败结算灰边框);
DRALM_ENUM(EFontSizeCN, 无, _32号最小字号, _36号数量_数值_数字类文字, _42号常规_控件_名称类文字,
           _48号标题_警示语_询问语类文字, _56号大标题_大名称_大警示语类文字, _80号超大标题,
           _120号超超大标题, _160号最大字号);

// Either one plain colour or a gradient from top to bottom; the constructor chosen decides which,
// and isGradient records it.
struct DefaultColor {
    DefaultColor(std::string givenName, Color plain) : name(std::move(givenName)), color(plain) {}
    DefaultColor(std::string givenName, Color top, Color bottom)
        : name(std::move(givenName)), isGradient(true), topColor(top), bottomColor(bottom) {}

    std::string name;
    // Set only by the plain constructor; with a gradient, topColor and bottomColor hold the values
    // instead.
    Color color;
    bool isGradient = false;
    Color topColor;
    Color bottomColor;
};

// The number of colours passed after the name picks the base constructor: one makes a plain entry,
// two make a gradient.
template <class Id> struct PaletteColor : DefaultColor {
    template <class... Colors>
    PaletteColor(Id id, std::string givenName, Colors... colors)
        : DefaultColor(std::move(givenName), colors...), colorType(id) {}

    Id colorType;
};
using DefaultColorFont = PaletteColor<EFontColor>;
using DefaultColorFontEffect = PaletteColor<EFontEffect>;

struct DefaultSize {
    EFontSize e = EFontSize::none;
    std::string name;
    int size = 0;
};

namespace TolvarLabelFont {

// Each call returns the same list, in the order of the ids.
const std::vector<DefaultColorFont>& FontColorArr();
const std::vector<DefaultColorFontEffect>& FontEffectArr();
const std::vector<DefaultSize>& FontSizeArr();

// Each is null for `none`.
const DefaultColorFont* GetFontColor(EFontColor id);
const DefaultColorFontEffect* GetEffectColor(EFontEffect id);
const DefaultSize* GetFontSize(EFontSize id);

}  // namespace TolvarLabelFont
}  // namespace dralm
