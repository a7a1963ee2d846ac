#include "battle/overlay/DetachedCanvas.h"

namespace dralm {

DRALM_COMPONENT(DetachedCanvas);

void DetachedCanvas::OnCreate() {
    m_canvas->SetParent({}, false);
}

}  // namespace dralm
