/*
 * Fills floating score texts and drives their animation. UIAddScoreTx writes a text and looks up
 * its colours by type in a list that comes in through Describe, while TextUpAnimation starts its
 * animator by trigger and tidies up when the clip reports its end.
 */
#include "ui/items/ScoreTexts.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Operations.h"

namespace dralm {

DRALM_COMPONENT(UIAddScoreTx);
DRALM_COMPONENT(TextUpAnimation);

void TextColorData::Describe(Fields& fields) {
    fields("m_type", m_type);
    fields("m_color", m_color);
}

void UIAddScoreTx::Describe(Fields& fields) {
    fields("m_text", m_text);
    fields("m_textEffect", m_textEffect);
    fields("m_colorDatas", m_colorDatas);
}

void UIAddScoreTx::SetAddScore(const std::string& text, ETextColorType type) {
    m_text->SetText(text);
    // The first entry of a type wins; a later duplicate is not reached.
    const auto entry = std::ranges::find(m_colorDatas, type, &TextColorData::m_type);
    if (entry != m_colorDatas.end()) {
        m_text->SetColor(entry->m_color.m_fontColor);
        m_textEffect->SetColorData(entry->m_color);
    }
}

void TextUpAnimation::Describe(Fields& fields) {
    fields("m_animator", m_animator);
    fields("m_text", m_text);
}

void TextUpAnimation::Expose(Operations& operations) {
    operations("PlayTextUp", this, &TextUpAnimation::PlayTextUp);
    operations("OnAnimatorDone", this, &TextUpAnimation::OnAnimatorDone);
}

void TextUpAnimation::PlayTextUp() {
    m_animator->SetTrigger("Play");
}

void TextUpAnimation::OnAnimatorDone() {
    // Drops a "Play" request still pending when the clip ends, so that it is not carried over into
    // another run.
    m_animator->ResetTrigger("Play");
}

}  // namespace dralm
