/*
 * Registers itself with the scene's UIFlyItemController on its first run as a landing place for
 * flying pictures, and plays its animation when the controller reports a landing.
 */
#include "ui/flying/UIFlyTarget.h"

#include "engine/scene/Scenes.h"
#include "ui/flying/UIFlyItemController.h"

namespace dralm {

DRALM_COMPONENT(UIFlyTarget);

void UIFlyTarget::Describe(Fields& fields) {
    fields("m_targetType", m_targetType);
    fields("m_target", m_target);
    fields("m_anim", m_anim);
}

void UIFlyTarget::OnFirstRun() {
    // Without a controller in the scene the target stays unregistered.
    if (const auto controller = Scenes::FindComponent<UIFlyItemController>()) {
        controller->AddFlyTarget(this);
    }
}

void UIFlyTarget::PlayAnim() {
    if (m_anim) {
        m_anim->PlayAnim1();
    }
}

}  // namespace dralm
