/*
 * Ties each language to its font member through one table, which serves both the field description
 * and the lookup.
 */
#include "ui/text/LanaguageFont.h"

namespace dralm {
namespace {

struct FontField {
    LANGUAGE language;
    const char* name;
    std::string LanaguageFont::*font;
};

// A new language needs a member and a row here; without the row its font is neither described nor
// found, and the default is used.
constexpr FontField FontFields[]{
    {LANGUAGE::ENGLISH, "m_englishFont", &LanaguageFont::m_englishFont},
    {LANGUAGE::JAPANESE, "m_japaneseFont", &LanaguageFont::m_japaneseFont},
    {LANGUAGE::VIETNAMESE, "m_vietnameseFont", &LanaguageFont::m_vietnameseFont},
    {LANGUAGE::THAI, "m_thaiFont", &LanaguageFont::m_thaiFont},
    {LANGUAGE::KOREAN, "m_koreanFont", &LanaguageFont::m_koreanFont},
    {LANGUAGE::SPANISH, "m_spanishFont", &LanaguageFont::m_spanishFont},
    {LANGUAGE::PORTUGUESE, "m_portugueseFont", &LanaguageFont::m_portugueseFont},
    {LANGUAGE::RUSSIAN, "m_russianFont", &LanaguageFont::m_russianFont},
    {LANGUAGE::GERMAN, "m_germanFont", &LanaguageFont::m_germanFont},
    {LANGUAGE::FRENCH, "m_frenchFont", &LanaguageFont::m_frenchFont},
};

}  // namespace

void LanaguageFont::Describe(Fields& fields) {
    fields("m_defalutFont", m_defalutFont);
    for (const FontField& field : FontFields) {
        fields(field.name, this->*field.font);
    }
}

// The result refers to a member of this object, so it must not be kept longer than the object. It
// can be empty if the default is not set.
const std::string& LanaguageFont::GetFontInLanauage(LANGUAGE language) const {
    for (const FontField& field : FontFields) {
        // A row with an empty name does not count: if m_thaiFont is empty, THAI gets
        // m_defalutFont.
        if (field.language == language && !(this->*field.font).empty()) {
            return this->*field.font;
        }
    }
    return m_defalutFont;
}

}  // namespace dralm
