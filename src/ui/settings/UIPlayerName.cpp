/*
 * Edits and stores the player's name. A click opens the panel, each change of the text is judged
 * in CheckIsOutOfLength, and the verdict is left in m_nameCanUse. The end of the editing reads
 * that verdict: a usable name is stored and closes the panel, while an unusable one puts the field
 * back into editing.
 */
#include "ui/settings/UIPlayerName.h"

#include "engine/canvas/InputField.h"
#include "engine/core/Strings.h"
#include "frame/words/WordFilter.h"
#include "progress/player/ObjPlayer.h"
#include "tables/text/TextHelper.h"
#include "tables/text/TolvarTextLocalization.h"

namespace dralm {

DRALM_COMPONENT(UIPlayerName);

void UIPlayerName::Describe(Fields& fields) {
    fields("m_playerNameInput", m_playerNameInput);
    fields("m_illegalTips", m_illegalTips);
    fields("m_maxCharLength", m_maxCharLength);
    fields("m_mask", m_mask);
    fields("m_nameLabel", m_nameLabel);
}

void UIPlayerName::Validate() {
    if (m_maxCharLength < 1) {
        throw std::runtime_error("m_maxCharLength leaves no room for a name");
    }
}

void UIPlayerName::Init() {
    // The field is filled before the listeners are added, so the stored name is not judged here.
    ShowName();
    m_playerNameInput->onValueChanged.Add(this, &UIPlayerName::CheckIsOutOfLength);
    m_playerNameInput->onEndEdit.Add(this, &UIPlayerName::CheckPlayerNameCanUse);
    TolvarTextLocalization::LanguageChanged().Add(this, &UIPlayerName::OnLanguageChanged);
    HideTips();
    Hide();
}

void UIPlayerName::Show() {
    m_mask->SetActive(true);
    m_isShowing = true;
    // No change has been judged yet, so the stored name gives the first verdict; ending the edit
    // untouched then closes the panel.
    m_nameCanUse = !Player().PlayerName().empty();
    if (m_nameCanUse) {
        HideTips();
    } else {
        ShowIllegalTips("起个名字吧");
    }
    m_playerNameInput->BeginEditing();
}

void UIPlayerName::Hide() {
    m_isShowing = false;
    m_mask->SetActive(false);
}

void UIPlayerName::CheckIsOutOfLength(const std::string& text) {
    if (Utf16Length(text) > m_maxCharLength) {
        m_isCharOutLength = true;
        // With a limit of 6, a text of 8 units is cut to 6, and the nested call judges what is
        // left. The outer call must return, or it would go on to judge the uncut text.
        m_playerNameInput->SetText(Utf16Prefix(text, m_maxCharLength));  // comes back here
        return;
    }
    m_nameCanUse = false;
    if (text.empty()) {
        ShowIllegalTips("还是起个名字吧");
    } else if (WordFilter::Instance().CheckWords(text, WordType::All)) {
        // This comes before the test for a cut, so a shortened name with a refused word stays
        // unusable.
        ShowIllegalTips("好像有奇怪的内容出现了");
    } else if (m_isCharOutLength) {
        m_nameCanUse = true;
        ShowIllegalTips(CommonHelper::GetFormatTranslate("不可超过{0}个字", m_maxCharLength));
    } else {
        m_nameCanUse = true;
        HideTips();
    }
    // Cleared after each verdict, so the next change within the limit can hide the message again.
    m_isCharOutLength = false;
}

void UIPlayerName::CheckPlayerNameCanUse(const std::string& text) {
    if (!m_nameCanUse) {
        m_playerNameInput->BeginEditing();  // there is nothing to do here but to mend the name
        return;
    }
    HideTips();
    if (text != Player().PlayerName()) {
        Player().SetPlayerName(text);
    }
    ShowName();
    Hide();
}

void UIPlayerName::ShowIllegalTips(const std::string& text) {
    m_illegalTips->Object().SetActive(true);
    m_illegalTips->SetText(text);
}

void UIPlayerName::OnPointerClick(const PointerEvent&) {
    // Clicks while the panel is open are ignored, so they don't restart the editing.
    if (!m_isShowing) {
        Control::AnyClicked().Raise();
        Show();
    }
}

void UIPlayerName::HideTips() {
    m_illegalTips->Object().SetActive(false);
}

void UIPlayerName::ShowName() {
    m_nameLabel->SetText(Player().PlayerName());
    m_playerNameInput->SetText(Player().PlayerName());
}

// What stands in for a name that was never given is a word of the current language.
void UIPlayerName::OnLanguageChanged() {
    Player().SetDefaultPlayerName();
    ShowName();
}

}  // namespace dralm
