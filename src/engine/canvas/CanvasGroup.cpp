/*
 * Applies fades, pointer rules and clips to the CanvasState that a walk hands down from parent to
 * child.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/canvas/Canvas.h"

namespace dralm {

DRALM_COMPONENT(CanvasGroup);
DRALM_COMPONENT(RectMask);

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", m_alpha);
    fields("interactable", m_interactable);
    fields("blocks", m_blocksPointer);
}

void CanvasGroup::Modify(CanvasState& state) const {
    // Nested groups multiply: 0.5 within 0.5 shows 0.25.
    state.tint.a *= m_alpha;
    state.interactable &= m_interactable;
    state.takesPointer &= m_blocksPointer;
}

void RectMask::Modify(CanvasState& state) const {
    state.ClipTo(Canvas::ScreenArea(Object()));
}

}  // namespace dralm
