/*
 * Runs the upgrade card of one soldier type. SetData binds the card to its soldier and must come
 * before any refresh or click, since these read m_upgradeData. A click on the gold button pays
 * first, the video button waits for the video, and both ways end in Upgrade, which raises the
 * level, reports it and refreshes the card. m_isAdShown is shared in effect by the whole set of
 * cards: the card that used the video raises m_onRewardAdShown so that the others can be told.
 */
#include "ui/upgrades/UIUpgradeTabItem.h"

#include "battle/upgrade/UpgradeSoldierEvent.h"
#include "engine/canvas/Button.h"
#include "frame/audio/AudioManager.h"
#include "frame/events/EventManager.h"
#include "frame/utilities/CommonHelperUI.h"
#include "progress/player/ObjPlayer.h"
#include "progress/reddots/RedDotHelper.h"
#include "services/BrenvikInterface.h"
#include "ui/shops/ShopLabels.h"
#include "ui/windows/VideoOffer.h"

namespace dralm {
namespace {

/// All that tells the three cards apart.
struct Kind {
    // Names the video offer, both where its button is shown and where it is played.
    const char* buttonWord;
    // A format that takes the level as its argument.
    const char* upgradeWord;
    ERedDotType redDot;
};

Kind KindOf(ESoldierType type) {
    switch (type) {
    case ESoldierType::Infantry:
        return {BrenvikEvent::Infantry, BrenvikEvent::Infantry_Upgrade,
                ERedDotType::SoldierShop_Infantry};
    case ESoldierType::Archer:
        return {BrenvikEvent::Archer, BrenvikEvent::Archer_Upgrade,
                ERedDotType::SoldierShop_Archer};
    // Magician, and any type without a case of its own.
    default:
        return {BrenvikEvent::Magician, BrenvikEvent::Magician_Upgrade,
                ERedDotType::SoldierShop_Magician};
    }
}

}  // namespace

DRALM_COMPONENT(UIUpgradeTabItem);

void UIUpgradeTabItem::Describe(Fields& fields) {
    fields("m_lockingObj", m_lockingObj);
    fields("m_unlockLevelTx", m_unlockLevelTx);
    fields("m_unlockedObj", m_unlockedObj);
    fields("m_goldUpgradeBtn", m_goldUpgradeBtn);
    fields("m_adUpgradeBtn", m_adUpgradeBtn);
    fields("m_arrowObj", m_arrowObj);
    fields("m_maxLevelObj", m_maxLevelObj);
    fields("m_goldUpgradePriceTx", m_goldUpgradePriceTx);
    fields("m_curValueTx", m_curValueTx);
}

void UIUpgradeTabItem::OnCreate() {
    m_goldUpgradeBtn->onClick.Add(this, &UIUpgradeTabItem::OnClick_GoldUpgrade);
    m_adUpgradeBtn->onClick.Add(this, &UIUpgradeTabItem::OnClick_AdUpgrade);
}

void UIUpgradeTabItem::SetData(ObjSoldier& soldier) {
    // Only the address is kept, so the soldier must outlive the card.
    m_upgradeData = &soldier;
    m_soldierType = soldier.SoldierType();
    m_brenvikBtnEventName = KindOf(m_soldierType).buttonWord;
    m_brenvikUpgradeEventName = KindOf(m_soldierType).upgradeWord;
    UpdateItemState();
    UpdateButtonsState();
}

void UIUpgradeTabItem::SetUnlockLevel(int level) {
    // For a level of 4 the card names 5. The sum is made in long long, so it cannot overflow an
    // int.
    ShopLabels::SetCampaignLevel(m_unlockLevelTx, level + 1LL);
}

void UIUpgradeTabItem::SetUnlock(bool unlocked) {
    CommonHelper::SetObjActive(m_lockingObj, !unlocked);
    CommonHelper::SetObjActive(m_unlockedObj, unlocked);
}

void UIUpgradeTabItem::UpdateItemState() {
    CommonHelper::SetText(m_goldUpgradePriceTx, m_upgradeData->UpgradePrice());
    ShopLabels::SetUpgradeLevel(m_curValueTx, m_upgradeData->CurLevel());
}

void UIUpgradeTabItem::UpdateButtonsState() {
    const bool isAtTop = !m_upgradeData->CanUpgrade();
    // CanUpgrade() here is the card's own check, which also asks for the unlock, whereas isAtTop
    // asks the soldier alone.
    const bool canPay = CanUpgrade() && Player().HasEnoughItem(static_cast<int>(EItemId::Gold),
                                                               m_upgradeData->UpgradePrice());
    // The video stands in for missing gold, once per set of cards, and not before a first level
    // has been completed.
    const bool wantsVideo =
        !canPay && !m_isAdShown && Player().m_levelMgr.CompletedLevelCount() != 0;
    CommonHelper::SetObjActive(m_maxLevelObj, isAtTop);
    CommonHelper::SetObjActive(m_arrowObj, canPay);
    // The two buttons take turns. With enough gold this one is shown and works; short of gold it
    // gives way to the video; once the video is used it returns but cannot be pressed. At the top
    // level both are gone.
    CommonHelper::SetObjActive(m_goldUpgradeBtn, !isAtTop && !wantsVideo);
    m_goldUpgradeBtn->SetInteractable(canPay);
    VideoOffer::SetShown(&m_adUpgradeBtn->Object(), CanUpgrade() && wantsVideo, m_showinAdBtn,
                         m_brenvikBtnEventName);
}

bool UIUpgradeTabItem::CanUpgrade() const {
    // The first step of a locked type would unlock it, which only the win of its level may do.
    return m_upgradeData->IsUnlocked() && m_upgradeData->CanUpgrade();
}

void UIUpgradeTabItem::OnClick_GoldUpgrade() {
    // The order matters: gold is taken only after the check has passed, and the level rises only
    // if the payment succeeds.
    if (CanUpgrade() && Player().ReduceItem(EItemId::Gold, m_upgradeData->UpgradePrice())) {
        Upgrade();
    }
}

void UIUpgradeTabItem::OnClick_AdUpgrade() {
    VideoOffer::Play(m_brenvikBtnEventName, {this, &UIUpgradeTabItem::OnVideoWatched});
}

void UIUpgradeTabItem::OnVideoWatched() {
    // Checked again because things may have changed while the video ran, for instance if another
    // card has used the set's video.
    if (m_isAdShown || !CanUpgrade()) {
        return;
    }
    // Must precede Upgrade, which refreshes the buttons and would otherwise offer the video again.
    SetShownAD();
    Upgrade();
    m_onRewardAdShown.Raise();
}

void UIUpgradeTabItem::Upgrade() {
    m_upgradeData->Upgrade();
    // The level has already risen, so one is subtracted to report the level the upgrade started
    // from: after a step from 3 to 4 it sends 3.
    BrenvikInterface::BrenvikEvent(
        BrenvikEvent::Behavior, BrenvikEvent::Click,
        Format(m_brenvikUpgradeEventName, m_upgradeData->CurLevel() - 1));
    UpdateRedDot();
    UpdateItemState();
    UpdateButtonsState();
    AudioManager::Instance()->Play2DSoundEffect("Upgrade");
    // Raised last, when the soldier and the card already show the new level.
    RaiseEvent<UpgradeSoldierEvent>(m_soldierType);
}

void UIUpgradeTabItem::UpdateRedDot() const {
    // The type's own dot first, then the one for the whole soldier shop.
    RedDotHelper::NotifyAll(KindOf(m_soldierType).redDot);
    RedDotHelper::NotifyAll(ERedDotType::SoldierShop);
}

}  // namespace dralm
