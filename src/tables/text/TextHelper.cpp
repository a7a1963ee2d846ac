/*
 * Translates a format and its arguments one by one, then fills the format in. TextHelper goes back
 * to the source text first and adjusts spaces for a label, while CommonHelper looks its texts up
 * directly as source texts.
 */
#include "tables/text/TextHelper.h"

#include <vector>

#include "engine/core/Strings.h"
#include "tables/text/TolvarTextLocalization.h"

namespace dralm {
namespace {

using TolvarTextLocalization::GetOriginText;
using TolvarTextLocalization::GetTranslageText;

// Going by way of the source text lets a label that already shows one language be translated into
// another.
std::string Retranslate(const std::string& text) {
    return GetTranslageText(GetOriginText(text));
}

std::string FormatTranslated(const std::string& format, std::span<const FormatArg> args,
                             std::string (*translate)(const std::string&)) {
    std::vector<FormatArg> translated;
    for (const FormatArg& arg : args) {
        // Each argument is printed first, so that words among them are looked up too; a number
        // without an entry stays as it is.
        translated.emplace_back(translate(arg.Print()));
    }
    return FormatList(translate(format), translated);
}

}  // namespace

std::string TextHelper::ReplaceBlankSpace(const std::string& text) {
    const LANGUAGE language = TolvarTextLocalization::Language();
    if (language == LANGUAGE::SIMPLIFIED_CHINESE || language == LANGUAGE::TRADITIONAL_CHINESE) {
        return ReplaceAll(text, " ", "\u00A0");
    }
    return text;
}

std::string TextHelper::TranslateFormat(const std::string& format,
                                        std::span<const FormatArg> args) {
    return ReplaceBlankSpace(FormatTranslated(format, args, Retranslate));
}

std::string TextHelper::TranslateFormat(const std::string& format) {
    return ReplaceBlankSpace(Retranslate(format));
}

std::string CommonHelper::GetFormatTranslate(const std::string& format,
                                             std::span<const FormatArg> args) {
    return FormatTranslated(format, args, GetTranslageText);
}

}  // namespace dralm
