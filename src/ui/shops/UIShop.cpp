/*
 * Ties the tabs, the pages and the shop data of a window together. A selected tab sends its type
 * to OnToggle_ChangeTab, which shows the page of that type and hides the others; a card picked on
 * a page comes back through OnPageSelected and is recorded in m_shopData. The tabs and pages must
 * be registered before InitTabs and InitContents, which walk the lists once.
 */
#include "ui/shops/UIShop.h"

#include "engine/canvas/Button.h"
#include "progress/player/ObjPlayer.h"
#include "ui/counters/UIGameCollection.h"

namespace dralm {

void UIShop::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_closeBtn", m_closeBtn);
    fields("m_goldItem", m_goldItem);
}

EventMap UIShop::GetUIEventMap() {
    return {{EEventType::UpdateItemCount, {this, &UIShop::UpdateItemCount}}};
}

void UIShop::InitTabs() {
    for (const Ref<UIShopTab>& tab : m_shopTabs) {
        tab->Init();
        tab->m_onSelect.Add(this, &UIShop::OnToggle_ChangeTab);
    }
}

void UIShop::InitContents() {
    for (const Ref<UIShopContent>& content : m_contents) {
        // A page whose type was not added to m_shopData gets an empty list and so no cards.
        content->SetContentData(m_shopData->GetItemDatas(content->m_shopType));
        content->SelectShopItemEvent.Add(this, &UIShop::OnPageSelected);
    }
}

void UIShop::UIEvents() {
    if (m_closeBtn) {
        m_closeBtn->onClick.Add(this, &UIShop::OnClick_CloseShop);
    }
}

void UIShop::OnStarted() {
    UIEvents();
    Hide();
}

void UIShop::OnShowed(const EventPtr&) {
    InitGoldItem();
    if (!m_shopTabs.empty()) {
        m_shopTabs.front()->SetSelect();
    }
}

void UIShop::OnHided(const EventPtr&) {
    // Besides hiding the pages, None resets m_curShowType. Otherwise choosing the same tab at the
    // next showing would return early in OnToggle_ChangeTab and leave its page hidden.
    OnToggle_ChangeTab(EShopType::None);
    for (const Ref<UIShopTab>& tab : m_shopTabs) {
        tab->SetNotSelect();
    }
}

// Selects the first tab of that type; without a match the current tab stays.
void UIShop::SelectTab(EShopType shopType) {
    for (const Ref<UIShopTab>& tab : m_shopTabs) {
        if (tab->ShopType() == shopType) {
            tab->SetSelect();
            return;
        }
    }
}

void UIShop::OnToggle_ChangeTab(EShopType shopType) {
    if (shopType == m_curShowType) {
        return;
    }
    for (const Ref<UIShopContent>& content : m_contents) {
        if (content->m_shopType == shopType) {
            content->Show();
            content->UpdateContentState();
        } else {
            content->Hide();
        }
    }
    m_curShowType = shopType;
}

void UIShop::OnPageSelected(EShopType shopType, UIShopItemData* entry) {
    // The choice is recorded before a possible close, so an override of OnClick_CloseShop finds
    // the new entry.
    OnSelectItem(shopType, entry);
    CloseAgainIfHidden();
}

void UIShop::CloseAgainIfHidden() {
    if (!IsShow()) {
        OnClick_CloseShop();
    }
}

void UIShop::OnSelectItem(EShopType shopType, UIShopItemData* entry) {
    m_shopData->SetSelectedItemData(shopType, entry);
}

void UIShop::InitGoldItem() {
    m_goldItem->Init(Player().GetItemCount(EItemId::Gold));
}

void UIShop::UpdateGoldItem() {
    m_goldItem->SetNewValue(Player().GetItemCount(EItemId::Gold));
}

bool UIShop::UpdateItemCount(const EventPtr&) {
    UpdateGoldItem();
    return false;
}

}  // namespace dralm
