// The current language, and the dictionary from source texts (simplified Chinese) to its texts.
// The first use of anything here but LanguageChanged picks the device's language.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "tables/text/Language.h"

namespace dralm {

struct LanguageRow;

namespace TolvarTextLocalization {

LANGUAGE Language();
/// Rebuilds the dictionary and raises LanguageChanged, also for the current language.
void SetLanguage(LANGUAGE language);
/// Raised once the dictionary is in the new language, so that labels translate themselves again.
Event<>& LanguageChanged();

/// The current language's name for itself; empty for most languages without texts of their own.
std::string language_str();

/// A text without a translation comes back unchanged; the translation "null" gives an empty text.
std::string GetTranslageText(const std::string& originText);
/// The source text of a translation; any other text comes back unchanged.
std::string GetOriginText(const std::string& targetText);

/// The row's text in that language, or else its English one.
std::optional<std::string> LoadTranslate(const LanguageRow& row, LANGUAGE language);

}  // namespace TolvarTextLocalization
}  // namespace dralm
