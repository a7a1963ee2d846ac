// The widgets that wrap one control.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "ui/widgets/TolvarImage.h"
#include "ui/widgets/TolvarText.h"

namespace dralm {

// Wraps the Button and the CanvasGroup of its object. The icon and the text are widgets of their
// own, named in Describe.
class TolvarButton final : public TolvarUIBase {
public:
    TolvarButton() : TolvarUIBase("TolvarBase - Button") {}
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    // Element fills m_button and returns it, so callers and OnCreate take the same path to the
    // control.
    Ref<Button> GetButton() { return Element(m_button, UIElementType::Button); }
    Ref<CanvasGroup> GetGroup() { return Element(m_buttonGroup, UIElementType::CanvasGroup); }
    // Goes through GetButton and not through m_button, which may not be filled yet.
    void SetDefaultColor(Color color) { GetButton()->SetNormalColor(color); }

    // These three act on the object that is passed in, not on the button's own, and need one that
    // is not null. Expose offers them by name.
    void OnClicked_Hide(Ref<SceneObject> object) { object->SetActive(false); }
    void OnClicked_Show(Ref<SceneObject> object) { object->SetActive(true); }
    void OnClicked_Toggle(Ref<SceneObject> object) { object->SetActive(!object->IsActive()); }

    Ref<TolvarImage> m_buttonIcon;
    Ref<TolvarText> m_buttonText;

private:
    void OnCreate() override;

    Ref<Button> m_button;
    Ref<CanvasGroup> m_buttonGroup;
};

class TolvarSlider final : public TolvarUIBase {
public:
    TolvarSlider() : TolvarUIBase("TolvarBase - Slider") {}

    Ref<Slider> GetSlider() { return Element(m_slider, UIElementType::Slider); }

private:
    // The result can be dropped, since GetSlider keeps the control in m_slider.
    void OnCreate() override { GetSlider(); }

    Ref<Slider> m_slider;
};

class TolvarToggle final : public TolvarUIBase {
public:
    TolvarToggle() : TolvarUIBase("TolvarBase - Toggle") {}

    Ref<Toggle> GetToggle() { return Element(m_toggle, UIElementType::Toggle); }

private:
    void OnCreate() override { GetToggle(); }

    Ref<Toggle> m_toggle;
};

// Fetches its control in OnStart, while the button, slider and toggle do so in OnCreate. Code that
// needs the field sooner should ask GetInput.
class TolvarInput final : public TolvarUIBase {
public:
    TolvarInput() : TolvarUIBase("TolvarLogic - Input") {}

    Ref<InputField> GetInput() { return Element(m_input, UIElementType::InputField); }

private:
    void OnStart() override { GetInput(); }

    Ref<InputField> m_input;
};

/// On or off, with a picture for each.
class TolvarSwitch final : public TolvarUIBase, public PointerHandler {
public:
    TolvarSwitch() : TolvarUIBase("TolvarLogic - Switch") {}
    void Describe(Fields& fields) override;

    bool Value() const { return m_value; }
    /// Calls onValueChange, also for the value that it has already.
    void SetValue(bool value);
    // Raises the click signal of Control first, then flips the value: a click on a switch that is
    // off ends in SetValue(true).
    void OnPointerClick(const PointerEvent& event) override;

    // Runs inside SetValue, so a listener must not set the value again without a condition, or the
    // two call each other endlessly.
    Callback<void(bool)> onValueChange;

private:
    // SetValue needs both pictures: it shows one and hides the other.
    Ref<TolvarImage> m_onImage;
    Ref<TolvarImage> m_offImage;
    bool m_value = false;
};

}  // namespace dralm
