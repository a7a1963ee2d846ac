#pragma once

#include "engine/canvas/Control.h"
#include "engine/canvas/Rect.h"

namespace dralm {

/// A value in a range, as a bar that the player drags or, when not interactable, only sees. `fill`
/// grows across its parent (or fills, when it is a filled image) and `handle` travels across its.
class Slider final : public Control, public DragHandler {
public:
    void Describe(Fields& fields) override;

    float Value() const { return m_value; }
    /// Clamps, and raises onValueChanged when the value changes.
    void SetValue(float value);
    float MinValue() const { return m_min; }
    void SetMinValue(float min);
    float MaxValue() const { return m_max; }
    void SetMaxValue(float max);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    /// From 0 to 1; 0 for an empty range.
    float NormalizedValue() const;

    bool TakesPointer() const override { return Interactable(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Event<float> onValueChanged;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue() const;
    /// The share of the groove's height that a fill of that length takes.
    float RoundEndThickness(float share) const;

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    bool m_reversed = false;   // grows from the right
    bool m_roundEnds = false;  // a fill never shorter than it is high
    Ref<Rect> m_fill;
    Ref<Rect> m_handle;
};

}  // namespace dralm
