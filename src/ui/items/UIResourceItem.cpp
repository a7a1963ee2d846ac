/*
 * Keeps a counter in step with the player's holding of one item. SetResource draws the icon and
 * picks the item, and each later UpdateItemCount event for that id makes the count be read again
 * from the player. m_item is empty when the player has no entry for the item, and updates then do
 * nothing.
 */
#include "ui/items/UIResourceItem.h"

#include "frame/utilities/CommonHelperUI.h"
#include "progress/items/UpdateItemCountArgs.h"
#include "progress/player/ObjPlayer.h"
#include "tables/icons/IconHelper.h"

namespace dralm {

DRALM_COMPONENT(UIResourceItem);

void UIResourceItem::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_icon", m_icon);
    fields("m_count", m_count);
    fields("m_buyBtn", m_buyBtn);
}

void UIResourceItem::SetResource(int itemID) {
    IconHelper::LoadSprite(m_icon, itemID);  // one template serves all resources
    m_item = Player().FindItem(itemID) ? std::optional(itemID) : std::nullopt;
    if (m_item) {
        UpdateResource();
        Show();
    }
}

void UIResourceItem::UpdateResource() {
    if (m_item) {
        CommonHelper::SetText(m_count, Player().GetItemCount(*m_item));
    }
}

EventMap UIResourceItem::GetUIEventMap() {
    return {{EEventType::UpdateItemCount, {this, &UIResourceItem::OnUpdateItemCount}}};
}

void UIResourceItem::OnStarted() {
    if (m_buyBtn) {
        m_buyBtn->onClick.Add(this, &UIResourceItem::BuyResource);
    }
    Show();
}

bool UIResourceItem::OnUpdateItemCount(const EventPtr& evt) {
    // An empty m_item equals no plain id, so events pass by without effect until SetResource has
    // found an item.
    if (const auto args = EventAs<UpdateItemCountArgs>(evt); args && args->m_itemId == m_item) {
        UpdateResource();
    }
    return false;
}

}  // namespace dralm
