#pragma once

#include "engine/canvas/CanvasState.h"
#include "engine/scene/Component.h"

namespace dralm {

/// Fades an object with everything below it, and decides whether they answer the pointer.
class CanvasGroup final : public Component, public CanvasModifier {
public:
    void Describe(Fields& fields) override;
    void Modify(CanvasState& state) const override;

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// When false, presses pass through to what lies beneath.
    bool BlocksPointer() const { return m_blocksPointer; }
    void SetBlocksPointer(bool blocks) { m_blocksPointer = blocks; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksPointer = true;
};

/// Cuts the picture and the presses of everything below it to its own rectangle.
class RectMask final : public Component, public CanvasModifier {
public:
    void Modify(CanvasState& state) const override;
};

}  // namespace dralm
