/*
 * Turns a click on a button into a pop-up request, which subclasses can replace through
 * ClickEventArgs.
 */
#include "ui/popouts/PopoutButton.h"

#include "frame/events/EventManager.h"

namespace dralm {

DRALM_COMPONENT(PopoutButton);

void PopoutButton::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_btn", m_btn);
    fields("m_popoutType", m_popoutType);
}

void PopoutButton::OnAwaked() {
    // A button set in the described data wins over the one on this object.
    if (!m_btn) {
        m_btn = GetComponent<Button>();
    }
    if (m_btn) {
        m_btn->onClick.Add(this, &PopoutButton::OnClicked_Button);
    }
}

void PopoutButton::OnClicked_Button() {
    RaiseEvent(ClickEventArgs());
}

}  // namespace dralm
