/*
 * Lets the background handler take gestures that begin on a DragBackground object.
 */
#include "battle/input/MouseEventBase.h"

namespace dralm {

DRALM_COMPONENT(DragBackground);

bool MouseEvent_BackGround::CanUseThisMouseEvent(Ref<SceneObject> object) const {
    return object && object->GetComponent<DragBackground>();
}

}  // namespace dralm
