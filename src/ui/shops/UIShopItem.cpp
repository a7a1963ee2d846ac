/*
 * Shows one shop entry and passes clicks on to its owner. SetItemData and m_onClick must be set
 * before a click or a grant, as both use them unchecked.
 */
#include "ui/shops/UIShopItem.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "frame/audio/AudioManager.h"
#include "frame/utilities/CommonHelperUI.h"
#include "tables/icons/IconHelper.h"

namespace dralm {

DRALM_COMPONENT(UIShopItem);

void UIShopItem::Describe(Fields& fields) {
    fields("m_newObj", m_newObj);
    fields("m_lockingObjs", m_lockingObjs);
    fields("m_unlockedObjs", m_unlockedObjs);
    fields("m_selectObjs", m_selectObjs);
    fields("m_itemIcon", m_itemIcon);
    fields("m_itemName", m_itemName);
    fields("m_selectButton", m_selectButton);
}

void UIShopItem::UIEvents() {
    if (m_selectButton) {
        m_selectButton->onClick.Add(this, &UIShopItem::OnClick_SelectItem);
    }
}

void UIShopItem::SetItemData(UIShopItemData* entry) {
    m_itemData = entry;
    Object().SetName(Format("Entry {0}", entry->ShopItemID()));
    // An entry without an icon leaves the image as it was.
    if (entry->ItemIcon()) {
        IconHelper::LoadSprite(m_itemIcon, entry->ItemIcon());
    }
    CommonHelper::SetText(m_itemName, entry->ItemName());
}

void UIShopItem::UpdateItemState() {
    // Until an entry is set, the objects keep the state they were created with.
    if (m_itemData) {
        SetAllActive(m_lockingObjs, !m_itemData->IsUnlocked());
        SetAllActive(m_unlockedObjs, m_itemData->IsUnlocked());
        SetAllActive(m_selectObjs, m_itemData->IsUsing());
    }
}

void UIShopItem::OnClick_SelectItem() {
    // The entry handles the click first, so that the page refresh started by m_onClick reads its
    // new state.
    m_itemData->OnClickItem();
    m_onClick(this);
    UpdateRedDot();
}

void UIShopItem::UpdateRedDot() {
    if (m_redDot) {
        m_redDot->SetCanShow(false);
    }
}

void UIShopItem::GrantItem() {
    // Bought before the callback, so the refreshed card can already show as unlocked. Through the
    // page, the callback also reaches UIShop::OnPageSelected, which closes the shop again if it is
    // hidden by then.
    m_itemData->BuyItem();
    AudioManager::Instance()->Play2DSoundEffect("Unlock");
    m_onClick(this);
    UpdateRedDot();
    m_itemData->SetNotNew();
}

void UIShopItem::SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        CommonHelper::SetObjActive(object, active);
    }
}

}  // namespace dralm
