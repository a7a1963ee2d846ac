/*
 * Fills the card of one soldier model and handles its video offer. SetItemData must run first, as
 * it stores the typed entry and the event name that the later updates and the click rely on.
 * UpdateItemState then shows either the required level or the offer, according to what the base
 * class says of the entry.
 */
#include "ui/shops/soldiers/UISoldierShopItem.h"

#include "engine/canvas/Button.h"
#include "frame/utilities/CommonHelperUI.h"
#include "progress/shop/ShopEntries.h"
#include "services/BrenvikEvent.h"
#include "ui/shops/ShopLabels.h"
#include "ui/shops/ShopRedDots.h"
#include "ui/windows/VideoOffer.h"

namespace dralm {
namespace {

const char* EventWord(EShopType type) {
    switch (type) {
    case EShopType::Soldier_Infantry:
        return BrenvikEvent::Infantry_Store;
    case EShopType::Soldier_Archer:
        return BrenvikEvent::Archer_Store;
    // Any type other than infantry and archer is reported as the mages' store.
    default:
        return BrenvikEvent::Magician_Store;
    }
}

}  // namespace

DRALM_COMPONENT(UISoldierShopItem);

void UISoldierShopItem::Describe(Fields& fields) {
    UIShopItem::Describe(fields);
    fields("m_levelObj", m_levelObj);
    fields("m_levelTx", m_levelTx);
    fields("m_unlockObj", m_unlockObj);
    fields("m_unlockBtn", m_unlockBtn);
}

void UISoldierShopItem::UIEvents() {
    UIShopItem::UIEvents();
    m_unlockBtn->onClick.Add(this, &UISoldierShopItem::OnClick_UnlockSoldier);
}

void UISoldierShopItem::SetItemData(UIShopItemData* entry) {
    UIShopItem::SetItemData(entry);
    // A cast to a reference throws on an entry of another kind, so m_soldierItemData is never left
    // null by it and the other methods use it untested.
    m_soldierItemData = &dynamic_cast<UISoldierShopItemData&>(*entry);
    SetUnlockLevel(m_soldierItemData->UnlockLevel());
    m_brenvikEventName = EventWord(entry->ShopType());
    m_redDot = std::make_unique<RedDotNode_ShopItem>(TabRedDot(entry->ShopType()).value(), m_newObj,
                                                     entry);
}

void UISoldierShopItem::SetUnlockLevel(int level) {
    ShopLabels::SetUpgradeLevel(m_levelTx, level);
}

void UISoldierShopItem::UpdateItemState() {
    UIShopItem::UpdateItemState();
    CommonHelper::SetObjActive(m_levelObj, IsOutOfReach());
    VideoOffer::SetShown(m_unlockObj, IsOnOffer(), m_showingAdBtn, m_brenvikEventName);
}

void UISoldierShopItem::UpdateRedDot() {
    NotifyTabRedDot(m_soldierItemData->ShopType());
}

void UISoldierShopItem::OnClick_UnlockSoldier() {
    // Asked again at the click, because the offer may have ended since the button was last
    // updated.
    if (IsOnOffer()) {
        VideoOffer::Play(m_brenvikEventName, {this, &UISoldierShopItem::GrantItem});
    }
}

}  // namespace dralm
