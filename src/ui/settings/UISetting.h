#pragma once

#include "tables/text/Language.h"
#include "ui/windows/UIBase.h"

namespace dralm {

class TolvarSlider;
class TolvarSwitch;
class TolvarToggle;
class UISystemTitlebar;

/// The volumes, the sound switches and the language. Each change takes effect at once.
class UISetting final : public UIBase {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    static void OnChangeLanguage(LANGUAGE language);

private:
    void OnStarted() override;
    void VoiceEvents();
    void UIEvents();

    Ref<UISystemTitlebar> m_titlebar;
    Ref<TolvarToggle> m_simpleChineseBtn;
    Ref<TolvarToggle> m_traditionalChineseBtn;
    Ref<TolvarToggle> m_englishBtn;
    Ref<TolvarSlider> m_musicVolume;  // the master volume
    Ref<TolvarSlider> m_BgmVolume;
    Ref<TolvarSwitch> m_BgmSwitch;
    Ref<TolvarSlider> m_soundEffectVolume;
    Ref<TolvarSwitch> m_soundEffectSwitch;
};

}  // namespace dralm
