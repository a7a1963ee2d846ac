/*
 * Binds the sound controls to AudioManager and the language toggles to TolvarTextLocalization.
 * OnStarted makes the bindings; from then on each control writes its new value straight to its
 * target. No copy of a value is kept here, so there is nothing to confirm or to save when the
 * window hides.
 */
#include "ui/settings/UISetting.h"

#include "frame/audio/AudioManager.h"
#include "tables/text/TolvarTextLocalization.h"
#include "ui/items/UISystemTitlebar.h"
#include "ui/widgets/TolvarControls.h"

namespace dralm {
namespace {

// The value comes before the listener, so that showing it writes nothing back.

void Connect(TolvarSlider& slider, float value, Callback<void(float)> write) {
    slider.GetSlider()->SetValue(value);
    slider.GetSlider()->onValueChanged.Add(std::move(write));
}

void Connect(TolvarSwitch& control, bool value, Callback<void(bool)> write) {
    control.SetValue(value);
    // Assigned, where the slider's listener is added: connecting a switch again replaces its
    // callback.
    control.onValueChange = std::move(write);
}

}  // namespace

DRALM_COMPONENT(UISetting);

void UISetting::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_titlebar", m_titlebar);
    fields("m_simpleChineseBtn", m_simpleChineseBtn);
    fields("m_traditionalChineseBtn", m_traditionalChineseBtn);
    fields("m_englishBtn", m_englishBtn);
    fields("m_musicVolume", m_musicVolume);
    fields("m_BgmVolume", m_BgmVolume);
    fields("m_BgmSwitch", m_BgmSwitch);
    fields("m_soundEffectVolume", m_soundEffectVolume);
    fields("m_soundEffectSwitch", m_soundEffectSwitch);
}

EventMap UISetting::GetUIEventMap() {
    return {{EEventType::Setting_Show, {this, &UISetting::Show}},
            {EEventType::Setting_Hide, {this, &UISetting::Hide}}};
}

void UISetting::OnChangeLanguage(LANGUAGE language) {
    TolvarTextLocalization::SetLanguage(language);
}

void UISetting::OnStarted() {
    VoiceEvents();
    UIEvents();
}

void UISetting::VoiceEvents() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    Connect(*m_musicVolume, audio->VolumeRatio(), {audio, &AudioManager::SetVolumeRatio});
    Connect(*m_BgmVolume, audio->BGMVolumeRatio(), {audio, &AudioManager::SetBGMVolumeRatio});
    Connect(*m_soundEffectVolume, audio->SoundEffectVolumeRatio(),
            {audio, &AudioManager::SetSoundEffectVolumeRatio});
    Connect(*m_BgmSwitch, audio->BGMSwitch(), {audio, &AudioManager::SetBGMSwitch});
    Connect(*m_soundEffectSwitch, audio->SoundEffectSwitch(),
            {audio, &AudioManager::SetSoundEffectSwitch});
}

void UISetting::UIEvents() {
    // The listeners come before the values here, the reverse of Connect. That does no harm: only
    // the toggle of the current language is set on, so if SetIsOn reports a change, the language
    // written is the one already in force.
    const std::pair<Ref<TolvarToggle>, LANGUAGE> choices[] = {
        {m_simpleChineseBtn, LANGUAGE::SIMPLIFIED_CHINESE},
        {m_traditionalChineseBtn, LANGUAGE::TRADITIONAL_CHINESE},
        {m_englishBtn, LANGUAGE::ENGLISH}};
    for (const auto& [toggle, language] : choices) {
        // The language is copied into the lambda because the array is gone when the toggle changes
        // later. OnChangeLanguage is static, so the lambda needs no pointer to the window.
        toggle->GetToggle()->onValueChanged.Add([chosen = language](bool on) {
            // A toggle that goes off also reports a change; without this test it would set its own
            // language against the one just chosen.
            if (on) {
                OnChangeLanguage(chosen);
            }
        });
    }
    for (const auto& [toggle, language] : choices) {
        // With English in force, the three calls pass false, false and true.
        toggle->GetToggle()->SetIsOn(TolvarTextLocalization::Language() == language);
    }
}

}  // namespace dralm
