/*
 * Keeps an on/off state, shows it through two objects and lets a group have one toggle on. SetIsOn
 * shows the new state, has the group's previous toggle switch itself off, and then tells its own
 * listeners.
 */
#include "engine/canvas/Toggle.h"

namespace dralm {

DRALM_COMPONENT(Toggle);
DRALM_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& fields) {
    Pressable::Describe(fields);
    fields("isOn", m_isOn);
    fields("whenOn", m_whenOn);
    fields("whenOff", m_whenOff);
    fields("group", m_group);
}

void Toggle::SetIsOn(bool on) {
    if (std::exchange(m_isOn, on) == on) {
        return;
    }
    ShowState();
    TurnOthersOff();
    onValueChanged.Raise(on);
}

void Toggle::OnCreate() {
    ShowState();
    TurnOthersOff();
}

void Toggle::OnClick() {
    // In a group a click asks for "on", which changes nothing for the toggle that is on already.
    SetIsOn(!m_isOn || Group());
}

void Toggle::ShowState() const {
    if (m_whenOn) {
        m_whenOn->SetActive(m_isOn);
    }
    if (m_whenOff) {
        m_whenOff->SetActive(!m_isOn);
    }
}

void Toggle::TurnOthersOff() {
    if (m_isOn && Group()) {
        const Ref<Toggle> previous = std::exchange(Group()->m_current, this);
        // `previous` is this toggle when it was turned off by code and comes on again.
        if (previous && previous != this) {
            previous->SetIsOn(false);
        }
    }
}

Ref<ToggleGroup> Toggle::Group() const {
    return m_group ? m_group : GetComponentInParents<ToggleGroup>();
}

}  // namespace dralm
