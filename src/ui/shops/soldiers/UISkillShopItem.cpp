/*
 * Shows one skill as a card and lets a video unlock it. SetItemData loads the icons, the needed
 * magician level and the red dot; UpdateItemState then shows the level while the skill is out of
 * reach and the unlock button while it is on offer. A press plays the video, whose callback is
 * GrantItem.
 */
#include "ui/shops/soldiers/UISkillShopItem.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "frame/utilities/CommonHelperUI.h"
#include "progress/shop/ShopEntries.h"
#include "services/BrenvikEvent.h"
#include "tables/icons/IconHelper.h"
#include "ui/shops/ShopLabels.h"
#include "ui/windows/VideoOffer.h"

namespace dralm {

DRALM_COMPONENT(UISkillShopItem);

void UISkillShopItem::Describe(Fields& fields) {
    UIShopItem::Describe(fields);
    fields("m_levelObj", m_levelObj);
    fields("m_unlockLvTx", m_unlockLvTx);
    fields("m_unlockObjs", m_unlockObjs);
    fields("m_unlockBtn", m_unlockBtn);
    fields("m_canNotUnlockObjs", m_canNotUnlockObjs);
    fields("m_skillIcons", m_skillIcons);
}

void UISkillShopItem::UIEvents() {
    UIShopItem::UIEvents();
    m_unlockBtn->onClick.Add(this, &UISkillShopItem::OnClick_Unlock);
}

void UISkillShopItem::SetItemData(UIShopItemData* entry) {
    UIShopItem::SetItemData(entry);
    for (const Ref<Image>& icon : m_skillIcons) {
        IconHelper::LoadSprite(icon, entry->ShopItemID());
    }
    // Null for an entry of another class. Such a card keeps its icons but gets no level or red dot
    // here, and a press on its unlock button does nothing.
    m_skillItemData = dynamic_cast<UISkillShopItemData*>(entry);
    if (m_skillItemData) {
        SetUnlockLevel(m_skillItemData->NeedMagicianLevel());
        m_redDot = std::make_unique<RedDotNode_ShopItem>(ERedDotType::SoldierShop_Magician,
                                                         m_newObj, entry);
    }
}

void UISkillShopItem::SetUnlockLevel(int level) {
    ShopLabels::SetUpgradeLevel(m_unlockLvTx, level);
}

void UISkillShopItem::UpdateItemState() {
    UIShopItem::UpdateItemState();
    CommonHelper::SetObjActive(m_levelObj, IsOutOfReach());
    SetAllActive(m_canNotUnlockObjs, IsOutOfReach());
    SetAllActive(m_unlockObjs, IsOnOffer());
    VideoOffer::SetShown(&m_unlockBtn->Object(), IsOnOffer(), m_showAdBtn, BrenvikEvent::Skill);
}

void UISkillShopItem::UpdateRedDot() {
    // The skill cards share one red dot type, so it is notified as a whole.
    RedDotHelper::NotifyAll(ERedDotType::SoldierShop_Magician);
}

void UISkillShopItem::OnClick_Unlock() {
    if (m_skillItemData && !m_skillItemData->IsUnlocked()) {
        VideoOffer::Play(BrenvikEvent::Skill, {this, &UISkillShopItem::GrantItem});
    }
}

}  // namespace dralm
