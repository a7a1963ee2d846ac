/*
 * Implements the monster cards. MonsterCard carries the unlock button, its video and the red dot;
 * the two final cards add a label that states the condition, a campaign level for one and a login
 * day for the other. SetItemData binds a card to its entry and picks the event name used by both
 * the button and the video. UpdateItemState then shows the button while the entry is on offer and
 * the label while it is out of reach.
 */
#include "ui/shops/monsters/UIMonsterShopItem.h"

#include "engine/canvas/Button.h"
#include "frame/utilities/CommonHelper.h"
#include "progress/shop/ShopEntries.h"
#include "services/BrenvikEvent.h"
#include "ui/shops/ShopLabels.h"
#include "ui/shops/ShopRedDots.h"
#include "ui/text/TextEx.h"
#include "ui/windows/VideoOffer.h"

namespace dralm {
namespace {

const char* EventWord(EShopType type) {
    switch (type) {
    case EShopType::Monster_N:
        return BrenvikEvent::PetNormalStore;
    case EShopType::Monster_R:
        return BrenvikEvent::PetSpecialStore;
    // SR and any further type share this word. R maps to the special store above, not to the rare
    // one.
    default:
        return BrenvikEvent::PetRareStore;
    }
}

}  // namespace

DRALM_COMPONENT(UIMonsterShopItem);
DRALM_COMPONENT(UIRareMonsterShopItem);

void MonsterCard::Describe(Fields& fields) {
    UIShopItem::Describe(fields);
    fields("m_unlockObj", m_unlockObj);
    fields("m_unlockBtn", m_unlockBtn);
}

void MonsterCard::UIEvents() {
    UIShopItem::UIEvents();
    m_unlockBtn->onClick.Add(this, &MonsterCard::OnClick_UnlockMonster);
}

void MonsterCard::SetItemData(UIShopItemData* entry) {
    UIShopItem::SetItemData(entry);
    m_brenvikEventName = EventWord(entry->ShopType());
    // value() throws when the shop type has no red dot, so a card needs a type that TabRedDot
    // knows.
    m_redDot = std::make_unique<RedDotNode_ShopItem>(TabRedDot(entry->ShopType()).value(), m_newObj,
                                                     entry);
}

void MonsterCard::UpdateItemState() {
    UIShopItem::UpdateItemState();
    SetCanUnlockBtnActive(IsOnOffer());
}

void MonsterCard::SetCanUnlockBtnActive(bool active) {
    VideoOffer::SetShown(m_unlockObj, active, m_isShowingAdBtn, m_brenvikEventName);
}

void MonsterCard::UpdateRedDot() {
    NotifyTabRedDot(m_itemData->ShopType());
}

void MonsterCard::OnClick_UnlockMonster() {
    // Asked again at the press, since the button shows the state of the last update.
    if (IsOnOffer()) {
        VideoOffer::Play(m_brenvikEventName, {this, &MonsterCard::GrantItem});
    }
}

void UIMonsterShopItem::Describe(Fields& fields) {
    MonsterCard::Describe(fields);
    fields("m_levelObj", m_levelObj);
    fields("m_levelTx", m_levelTx);
}

void UIMonsterShopItem::SetItemData(UIShopItemData* entry) {
    // The reference cast throws std::bad_cast for an entry of another class, before the base class
    // has stored anything.
    m_monsterShopItemData = &dynamic_cast<UIMonsterShopItemData&>(*entry);
    MonsterCard::SetItemData(entry);
    SetUnlockLevel(m_monsterShopItemData->UnlockLevel());
}

void UIMonsterShopItem::SetUnlockLevel(int level) {
    ShopLabels::SetCampaignLevel(m_levelTx, level);
}

void UIMonsterShopItem::UpdateItemState() {
    MonsterCard::UpdateItemState();
    CommonHelper::SetObjActive(m_levelObj, IsOutOfReach());
}

void UIRareMonsterShopItem::Describe(Fields& fields) {
    MonsterCard::Describe(fields);
    fields("m_loginDayObj", m_loginDayObj);
    fields("m_loginDayTx", m_loginDayTx);
}

void UIRareMonsterShopItem::SetItemData(UIShopItemData* entry) {
    m_monsterShopItemData = &dynamic_cast<UIRareMonsterShopItemData&>(*entry);
    MonsterCard::SetItemData(entry);
    SetUnlockLevel(m_monsterShopItemData->UnlockDay());
}

void UIRareMonsterShopItem::SetUnlockLevel(int days) {
    // For 3 days the label reads 第3天.
    TextHelper::SetFormat(m_loginDayTx, "第{0}天", {days});
}

void UIRareMonsterShopItem::UpdateItemState() {
    MonsterCard::UpdateItemState();
    CommonHelper::SetObjActive(m_loginDayObj, IsOutOfReach());
}

}  // namespace dralm
