#pragma once

#include "engine/canvas/Pointer.h"
#include "engine/scene/Component.h"

namespace dralm {

class Animator;

/// The vibration switch. Its animator, if it has one, shows the state.
class UIVibratorBtn final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    void UpdateButtonState();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { UpdateButtonState(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnFirstRun() override { UpdateButtonState(); }

    Ref<Animator> m_animtor;
    // The names of the animator's triggers.
    std::string m_normalState = "Normal";
    std::string m_distableState = "Disabled";
    std::string m_pressState = "Pressed";
};

}  // namespace dralm
