/*
 * Connects the language buttons with the button for the current language and the panel. The
 * picker's OnStart gives the buttons a link back to it; a click then sets the language in
 * TolvarTextLocalization and calls UpdateLanguage, which copies the selected button to the current
 * one and closes the panel. No button stores that it is selected: it compares its own language
 * with the one in use.
 */
#include "ui/widgets/TolvarLanguage.h"

#include "frame/utilities/CommonHelper.h"
#include "tables/text/TolvarTextLocalization.h"

namespace dralm {

DRALM_COMPONENT(UILanguageButton);
DRALM_COMPONENT(UICurLanguageButton);
DRALM_COMPONENT(TolvarLanguage);

void LanguageButtonParts::Describe(Fields& fields) {
    fields("m_button", m_button);
    fields("m_icon", m_icon);
    fields("m_text", m_text);
    fields("m_language", m_language);
}

void UILanguageButton::ChangeLanguage() {
    if (!IsSelected()) {
        TolvarTextLocalization::SetLanguage(m_language);
    }
    // Also done when the language was already in use, since this closes the panel. The link is
    // null until the picker's OnStart has set it.
    if (m_tolvarLanguage) {
        m_tolvarLanguage->UpdateLanguage();
    }
}

bool UILanguageButton::IsSelected() const {
    return m_language == TolvarTextLocalization::Language();
}

void UILanguageButton::OnFirstRun() {
    m_button->GetButton()->onClick.Add(this, &UILanguageButton::ChangeLanguage);
}

void UICurLanguageButton::FillData(const UILanguageButton& btn) {
    m_language = btn.m_language;
    m_icon->GetImage()->SetSprite(btn.m_icon->GetImage()->GetSprite());
    CommonHelper::SetObjActive(m_text, btn.isShowText());
}

void TolvarLanguage::Describe(Fields& fields) {
    fields("m_curLanguageBtn", m_curLanguageBtn);
    fields("m_languageBtns", m_languageBtns);
    fields("m_languagePanel", m_languagePanel);
}

void TolvarLanguage::UpdateLanguage() {
    for (const Ref<UILanguageButton>& button : m_languageBtns) {
        // Without a match, the current button keeps what it showed before.
        if (button && button->IsSelected()) {
            m_curLanguageBtn->FillData(*button);
        }
    }
    m_languagePanel->SetActive(false);
}

void TolvarLanguage::OnCreate() {
    CommonHelper::SetObjActive(m_languagePanel, false);
}

void TolvarLanguage::OnStart() {
    if (!isComponentValid(m_curLanguageBtn) || !isComponentValid(m_languagePanel)) {
        return;
    }
    for (const Ref<UILanguageButton>& button : m_languageBtns) {
        // One invalid button ends the setup: those before it are linked, but the click that opens
        // the panel is not attached.
        if (!isComponentValid(button)) {
            return;
        }
        button->m_tolvarLanguage = this;
    }
    m_curLanguageBtn->m_button->GetButton()->onClick.Add(
        this, &TolvarLanguage::OnClicked_ToggleLanguages);
    UpdateLanguage();
}

}  // namespace dralm
