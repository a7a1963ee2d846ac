/*
 * Takes its canvas out of the tree once, at creation, then passes its own activation and
 * deactivation on to it.
 */
#include "battle/overlay/DetachedCanvas.h"

namespace dralm {

DRALM_COMPONENT(DetachedCanvas);

void DetachedCanvas::OnCreate() {
    m_canvas->SetParent({}, false);
}

void DetachedCanvas::ShowCanvas(bool shown) {
    if (m_canvas) {
        m_canvas->SetActive(shown);
    }
}

}  // namespace dralm
