/*
 * Flips the vibration setting on a click and shows it through animator triggers. The setting
 * itself lives in VibrateHelper and is read afresh at each update, so a release without a click
 * just returns to the unchanged state.
 */
#include "ui/settings/UIVibratorBtn.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Control.h"
#include "frame/device/VibrateHelper.h"

namespace dralm {

DRALM_COMPONENT(UIVibratorBtn);

void UIVibratorBtn::Describe(Fields& fields) {
    fields("m_animtor", m_animtor);
    fields("m_normalState", m_normalState);
    fields("m_distableState", m_distableState);
    fields("m_pressState", m_pressState);
}

void UIVibratorBtn::UpdateButtonState() {
    if (!m_animtor) {
        return;
    }
    // Triggers still pending are cleared first, so that an earlier press or state can't play after
    // the current one.
    m_animtor->ResetTrigger(m_normalState);
    m_animtor->ResetTrigger(m_distableState);
    m_animtor->ResetTrigger(m_pressState);
    m_animtor->SetTrigger(VibrateHelper::IsVibrateOn() ? m_normalState : m_distableState);
}

void UIVibratorBtn::OnPointerDown(const PointerEvent&) {
    if (m_animtor) {
        m_animtor->SetTrigger(m_pressState);
    }
}

void UIVibratorBtn::OnPointerClick(const PointerEvent&) {
    Control::AnyClicked().Raise();
    VibrateHelper::SetIsVibrateOn(!VibrateHelper::IsVibrateOn());
    UpdateButtonState();
}

}  // namespace dralm
