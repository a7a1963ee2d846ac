#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "tables/text/Language.h"

namespace dralm {

/// The font family of a label in each language; an empty name is one that is not set.
struct LanaguageFont {
    void Describe(Fields& fields);
    const std::string& GetFontInLanauage(LANGUAGE language) const;

    std::string m_defalutFont;
    std::string m_englishFont;
    std::string m_japaneseFont;
    std::string m_vietnameseFont;
    std::string m_thaiFont;
    std::string m_koreanFont;
    std::string m_spanishFont;
    std::string m_portugueseFont;
    std::string m_russianFont;
    std::string m_germanFont;
    std::string m_frenchFont;
};

struct LanguageFont {
    LANGUAGE m_language = LANGUAGE::NONE;
    std::string m_font;
};

}  // namespace dralm
