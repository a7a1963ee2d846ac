// Formats whose arguments are translated along with them.
#pragma once

#include <span>
#include <string>

#include "engine/core/Format.h"

namespace dralm {
namespace TextHelper {

/// In Chinese, turns spaces into no-break spaces: lines there may break anywhere, not at words.
std::string ReplaceBlankSpace(const std::string& text);

/// For a label. The format and the arguments may be source texts or translations already.
std::string TranslateFormat(const std::string& format, std::span<const FormatArg> args);
/// Without arguments, braces are ordinary characters.
std::string TranslateFormat(const std::string& format);

}  // namespace TextHelper

namespace CommonHelper {

/// Translates a source format and its arguments, and fills it in.
std::string GetFormatTranslate(const std::string& format, std::span<const FormatArg> args);

template <std::convertible_to<FormatArg>... Args>
std::string GetFormatTranslate(const std::string& format, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return GetFormatTranslate(format, std::span(list.begin(), list.size()));
}

}  // namespace CommonHelper
}  // namespace dralm
