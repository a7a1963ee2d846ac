// Floating score texts.
#pragma once

#include "engine/canvas/Text.h"
#include "ui/text/UIItemTextEffect.h"

namespace dralm {

class Animator;

DRALM_ENUM(ETextColorType, Normal);

struct TextColorData {
    void Describe(Fields& fields);

    ETextColorType m_type = ETextColorType::Normal;
    UIItemTextColorData m_color;
};

class UIAddScoreTx final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A type without colours leaves them as they are.
    void SetAddScore(const std::string& text, ETextColorType type);

private:
    Ref<Text> m_text;
    Ref<UIItemTextEffect> m_textEffect;
    std::vector<TextColorData> m_colorDatas;
};

class TextUpAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void PlayTextUp();
    void SetText(const std::string& text) { m_text->SetText(text); }
    /// Called by the clip's last event.
    void OnAnimatorDone();

private:
    Ref<Animator> m_animator;
    Ref<Text> m_text;
};

}  // namespace dralm
