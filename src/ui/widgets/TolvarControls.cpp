/*
 * Registers the control widgets, names the fields and operations of those that describe them, and
 * holds the logic of the switch. A click on the switch goes through SetValue, which stores the
 * value, swaps the two pictures and then tells the listener.
 */
#include "ui/widgets/TolvarControls.h"

namespace dralm {

DRALM_COMPONENT(TolvarButton);
DRALM_COMPONENT(TolvarSlider);
DRALM_COMPONENT(TolvarToggle);
DRALM_COMPONENT(TolvarInput);
DRALM_COMPONENT(TolvarSwitch);

void TolvarButton::Describe(Fields& fields) {
    fields("m_buttonIcon", m_buttonIcon);
    fields("m_buttonText", m_buttonText);
}

void TolvarButton::Expose(Operations& operations) {
    operations("OnClicked_Hide", this, &TolvarButton::OnClicked_Hide);
    operations("OnClicked_Show", this, &TolvarButton::OnClicked_Show);
    operations("OnClicked_Toggle", this, &TolvarButton::OnClicked_Toggle);
}

void TolvarButton::OnCreate() {
    GetButton();
    GetGroup();
}

void TolvarSwitch::Describe(Fields& fields) {
    fields("m_onImage", m_onImage);
    fields("m_offImage", m_offImage);
    fields("m_value", m_value);
}

void TolvarSwitch::SetValue(bool value) {
    // Stored and drawn before the callback, so a listener that asks Value() gets the new one.
    m_value = value;
    m_onImage->Object().SetActive(value);
    m_offImage->Object().SetActive(!value);
    onValueChange(value);
}

void TolvarSwitch::OnPointerClick(const PointerEvent&) {
    Control::AnyClicked().Raise();
    SetValue(!m_value);
}

}  // namespace dralm
