/*
 * Turns the presses of two buttons into events for the owner and shows one of three state objects
 * at a time. It decides nothing itself: the owner picks the state and acts on the events.
 */
#include "ui/shops/UIShopUnlockBtn.h"

#include "engine/canvas/Button.h"
#include "frame/utilities/CommonHelper.h"

namespace dralm {

DRALM_COMPONENT(UIShopUnlockBtn);

void UIShopUnlockBtn::Describe(Fields& fields) {
    fields("m_useBtn", m_useBtn);
    fields("m_unlockBtn", m_unlockBtn);
    fields("m_lockingObj", m_lockingObj);
    fields("m_unlockedObj", m_unlockedObj);
    fields("m_usingObj", m_usingObj);
}

void UIShopUnlockBtn::OnCreate() {
    if (m_useBtn) {
        m_useBtn->onClick.Add(this, [this] { OnClickUse.Raise(); });
    }
    if (m_unlockBtn) {
        m_unlockBtn->onClick.Add(this, [this] { OnClickUnlock.Raise(); });
    }
}

void UIShopUnlockBtn::ShowOnly(Ref<SceneObject> shown) const {
    // The old state needs no record, since each call sets all three objects.
    for (const Ref<SceneObject>& object : {m_lockingObj, m_unlockedObj, m_usingObj}) {
        CommonHelper::SetObjActive(object, object == shown);
    }
}

}  // namespace dralm
