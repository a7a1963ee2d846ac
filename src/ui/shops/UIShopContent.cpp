/*
 * Builds a card for each entry of one shop type and passes the picked entry on to the window.
 * Cards call OnSelectItem, which refreshes the page and then raises SelectShopItemEvent.
 */
#include "ui/shops/UIShopContent.h"

#include "engine/canvas/Text.h"
#include "frame/utilities/CommonHelper.h"

namespace dralm {

DRALM_COMPONENT(UIShopContent);

void UIShopContent::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_shopType", m_shopType);
    fields("m_itemRoot", m_itemRoot);
    fields("m_itemPrefab", m_itemPrefab);
    fields("m_shopItemNameTx", m_shopItemNameTx);
}

void UIShopContent::OnAwaked() {
    CommonHelper::DestroyChildren(m_itemRoot);
    m_shopItems.clear();
}

void UIShopContent::SetContentData(const std::vector<UIShopItemData*>& entries) {
    // Spawning appends to m_shopItems, hence the single call: a second one with 3 entries would
    // leave 6 cards and refill only the first 3.
    SpawnShopItems(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        UIShopItem& view = *m_shopItems[i];
        view.Object().SetActive(true);
        view.SetItemData(entries[i]);
        view.m_onClick = {this, &UIShopContent::OnSelectItem};
    }
}

void UIShopContent::SpawnShopItems(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        m_shopItems.push_back(Instantiate(m_itemPrefab, &m_itemRoot->Object()));
    }
}

void UIShopContent::OnShowed(const EventPtr&) {
    // If no entry is in use, the earlier selection stays.
    if (const Ref<UIShopItem> inUse = FindViewInUse(m_shopItems)) {
        m_selectedItem = inUse;
    }
    UpdateContentState();
}

void UIShopContent::UpdateShopItems() {
    for (const Ref<UIShopItem>& view : m_shopItems) {
        view->UpdateItemState();
    }
}

void UIShopContent::OnSelectItem(Ref<UIShopItem> view) {
    if (!view) {
        return;
    }
    m_selectedItem = view;
    // The whole page is refreshed, since the entry in use may have moved here from another card.
    UpdateContentState();
    SelectShopItemEvent.Raise(m_shopType, view->m_itemData);
}

}  // namespace dralm
