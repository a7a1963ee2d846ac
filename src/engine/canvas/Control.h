#pragma once

#include "engine/canvas/CanvasState.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Component.h"

namespace dralm {

/// Base of what the player operates.
class Control : public Component {
public:
    void Describe(Fields& fields) override;

    /// The control's own flag; a CanvasGroup above it may still forbid its use.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    /// Raised when the player clicks any button or toggle: the place for the click sound.
    static Event<>& AnyClicked();

private:
    bool m_interactable = true;
};

/// A control that is clicked. It sinks while it is held and turns grey while it cannot be used.
class Pressable : public Control, public PointerHandler, public CanvasModifier {
public:
    void Describe(Fields& fields) override;
    void Modify(CanvasState& state) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Tints the control and all below it.
    Color NormalColor() const { return m_normalColor; }
    void SetNormalColor(Color color) { m_normalColor = color; }

protected:
    virtual void OnClick() = 0;
    void OnDeactivate() override;

private:
    Color m_normalColor;
    bool m_sinks = true;
    bool m_greys = true;
    bool m_held = false;
    double m_releasedAt = -1;
};

}  // namespace dralm
