#pragma once

#include "engine/canvas/Text.h"
#include "ui/text/LanaguageFont.h"
#include "ui/text/TolvarLabelFont.h"

namespace dralm {

/// Styles one label from the house palette, and gives it the font of the current language.
class LocalizationTextHandler {
public:
    static constexpr float kMaxEffectDistance = 600;

    void Describe(Fields& fields);

    void UpdateText(Text& target);
    void UpdateLanguageFont();
    void PopulateMesh(CanvasMesh& mesh) const;

    bool UseOutline() const { return m_fontOutline != EFontEffectCN::none; }
    Vec2 EffectDistance() const { return m_OutlineDistance; }
    void SetEffectDistance(Vec2 distance);

private:
    Ref<Text> txt_Target;
    bool m_UseLocalization = false;
    EFontColorCN m_fontColor{};
    EFontEffectCN m_fontOutline{};
    EFontSizeCN m_fontSize{};
    LanaguageFont m_languageFonts;
    LANGUAGE m_curLanguage = LANGUAGE::NONE;
    Color m_EffectColor{0, 0, 0, 0.5f};
    Vec2 m_OutlineDistance{1, -1};
};

}  // namespace dralm
