/*
 * Passes a click on to m_onClick, without telling where it landed.
 */
#include "ui/windows/ClickMask.h"

namespace dralm {

DRALM_COMPONENT(ClickMask);

void ClickMask::OnPointerClick(const PointerEvent&) {
    m_onClick();
}

}  // namespace dralm
