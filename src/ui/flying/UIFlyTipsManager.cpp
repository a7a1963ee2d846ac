/*
 * Shows a short text over a point of the world. CreateTips instantiates the prefab under m_root,
 * projects the target onto the canvas, sets the text and schedules the removal, so the caller has
 * nothing to keep or clean up.
 */
#include "ui/flying/UIFlyTipsManager.h"

#include "engine/scene/DestroyAfter.h"
#include "frame/utilities/CommonHelperUI.h"

namespace dralm {

DRALM_COMPONENT(UIFlyTips);

void UIFlyTips::Describe(Fields& fields) {
    fields("m_tipsTx", m_tipsTx);
}

void UIFlyTips::SetText(const std::string& text) {
    CommonHelper::SetText(m_tipsTx, text);
}

DRALM_COMPONENT(UIFlyTipsManager);

void UIFlyTipsManager::Describe(Fields& fields) {
    fields("m_root", m_root);
    fields("m_uiCamera", m_uiCamera);
    fields("m_prefab", m_prefab);
    fields("m_tipsOffset", m_tipsOffset);
    fields("m_destroyTime", m_destroyTime);
}

void UIFlyTipsManager::OnCreate() {
    // A canvas set in the fields takes precedence; the search starts from m_root, which must then
    // be set.
    if (!m_uiCamera) {
        m_uiCamera = CommonHelper::FindUICameraFromParent(&m_root->GetTransform());
    }
}

void UIFlyTipsManager::CreateTips(Ref<Transform> target, const std::string& text) {
    if (!m_prefab || !target) {
        return;
    }
    const Ref<UIFlyTips> tip = Instantiate(m_prefab, &m_root->Object());
    // The position is worked out once, so a tip does not follow its target.
    tip->GetTransform().SetPosition(
        CommonHelper::WorldToUIPoint(Camera::Main(), m_uiCamera, target->Position(), m_tipsOffset));
    tip->SetText(text);
    DestroyAfter(&tip->Object(), m_destroyTime);
}

}  // namespace dralm
