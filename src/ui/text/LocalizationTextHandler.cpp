/*
 * Applies palette size and colour and the language's font to a label, and adds an outline to its
 * mesh. UpdateText has to come first, as it stores the label that the other updates act on.
 */
#include "ui/text/LocalizationTextHandler.h"

#include "tables/text/TolvarTextLocalization.h"
#include "ui/text/UIItemTextEffect.h"

namespace dralm {

void LocalizationTextHandler::Describe(Fields& fields) {
    fields("m_UseLocalization", m_UseLocalization);
    fields("m_fontColor", m_fontColor);
    fields("m_fontOutline", m_fontOutline);
    fields("m_fontSize", m_fontSize);
    fields("m_languageFonts", m_languageFonts);
    fields("m_EffectColor", m_EffectColor);
    fields("m_OutlineDistance", m_OutlineDistance);
}

void LocalizationTextHandler::UpdateText(Text& target) {
    // Stored before the test, so that SetEffectDistance can redraw a label that is not localized
    // too.
    txt_Target = &target;
    if (!m_UseLocalization) {
        return;
    }
    if (const auto* entry = TolvarLabelFont::GetFontSize(static_cast<EFontSize>(m_fontSize))) {
        target.SetFontSize(static_cast<float>(entry->size));
    }
    if (const auto* entry = TolvarLabelFont::GetFontColor(static_cast<EFontColor>(m_fontColor))) {
        target.SetColor(entry->color);
    }
    if (const auto* entry =
            TolvarLabelFont::GetEffectColor(static_cast<EFontEffect>(m_fontOutline))) {
        // Only kept here; PopulateMesh uses it when it adds the outline.
        m_EffectColor = entry->color;
    }
    UpdateLanguageFont();
}

void LocalizationTextHandler::UpdateLanguageFont() {
    const LANGUAGE language = TolvarTextLocalization::Language();
    // Without a label the exchange is not reached, so the language is not marked as applied too
    // early. With one, the first call for THAI sets the font and a second returns here.
    if (!txt_Target || std::exchange(m_curLanguage, language) == language) {
        return;
    }
    if (const std::string& font = m_languageFonts.GetFontInLanauage(language); !font.empty()) {
        txt_Target->SetFont(font);
    }
}

void LocalizationTextHandler::PopulateMesh(CanvasMesh& mesh) const {
    if (UseOutline()) {
        AddOutlineCopies(mesh, mesh.vertices.size(), m_EffectColor, m_OutlineDistance);
    }
}

void LocalizationTextHandler::SetEffectDistance(Vec2 distance) {
    // Each axis is limited separately: (700, -5) becomes (600, -5).
    m_OutlineDistance = glm::clamp(distance, -kMaxEffectDistance, kMaxEffectDistance);
    if (txt_Target) {
        txt_Target->Invalidate();
    }
}

}  // namespace dralm
