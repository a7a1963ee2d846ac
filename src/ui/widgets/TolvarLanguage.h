// A language picker: a button that shows the current language and opens a panel of the others.
#pragma once

#include "tables/text/Language.h"
#include "ui/widgets/TolvarControls.h"

namespace dralm {

class TolvarLanguage;

/// What the picker's two kinds of button share.
class LanguageButtonParts : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<TolvarButton> m_button;
    Ref<TolvarImage> m_icon;
    Ref<TolvarText> m_text;
    LANGUAGE m_language = LANGUAGE::SIMPLIFIED_CHINESE;
};

class UILanguageButton final : public LanguageButtonParts {
public:
    void ChangeLanguage();
    bool IsSelected() const;
    bool isShowText() const { return m_text && m_text->Object().IsActive(); }

    Ref<TolvarLanguage> m_tolvarLanguage;

private:
    void OnFirstRun() override;
};

class UICurLanguageButton final : public LanguageButtonParts {
public:
    /// Takes the language and the picture, but not the text.
    void FillData(const UILanguageButton& btn);
};

class TolvarLanguage final : public TolvarUIBase {
public:
    TolvarLanguage() : TolvarUIBase("TolvarLogic - Language") {}
    void Describe(Fields& fields) override;

    void OnClicked_ToggleLanguages() { m_languagePanel->SetActive(!m_languagePanel->IsActive()); }
    /// Shows the current language and closes the panel.
    void UpdateLanguage();

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<UICurLanguageButton> m_curLanguageBtn;
    std::vector<Ref<UILanguageButton>> m_languageBtns;
    Ref<SceneObject> m_languagePanel;
};

}  // namespace dralm
