/*
 * Shows a guardian monster in the preview room and unlocks it once its video has been watched. The
 * show event brings the shop item and the callback for closing; a click plays the video, whose
 * result arrives later in Grant. The item shown is remembered only until the pop-up hides, so the
 * pending result carries its own pointer to the item.
 */
#include "ui/unlocks/UIUnlockMonster.h"

#include "battle/hub/DralmGameControl.h"
#include "battle/monsters/MonsterManager.h"
#include "frame/utilities/CommonHelperUI.h"
#include "services/BrenvikInterface.h"
#include "ui/events/UIEvents.h"
#include "ui/showrooms/MonsterPreview.h"
#include "ui/windows/VideoOffer.h"

namespace dralm {

DRALM_COMPONENT(UIUnlockMonster);

void UIUnlockMonster::Describe(Fields& fields) {
    UIUnlockWindow::Describe(fields);
    fields("m_unlockBtn", m_unlockBtn);
}

void UIUnlockMonster::OnAwaked() {
    if (m_unlockBtn) {
        m_unlockBtn->onClick.Add(this, &UIUnlockMonster::OnClick_Unlock);
    }
    UIUnlockWindow::OnAwaked();
}

void UIUnlockMonster::OnShowed(const EventPtr& evt) {
    BrenvikInterface::BrenvikEvent(BrenvikEvent::Ad, BrenvikEvent::Impression,
                                   BrenvikEvent::PetUnlock);
    UIUnlockWindow::OnShowed(evt);
    if (const auto request = EventAs<ShowUnlockMonsterEvent>(evt)) {
        m_unlockShopItem = request->m_unlockMonsterItem;
        m_onClosed = request->m_onClosed;
    }
    // Without an item there is nothing to name or preview, and a click on the button does nothing.
    if (!m_unlockShopItem) {
        return;
    }
    CommonHelper::SetText(m_nameTx, m_unlockShopItem->ItemName());
    if (m_showRoom) {
        PreviewMonster(*m_showRoom, *m_unlockShopItem);
    }
}

void UIUnlockMonster::OnHided(const EventPtr& evt) {
    // Cleared before the base class runs m_onClosed, so that a callback which opens the pop-up
    // again does not lose its new monster.
    m_unlockShopItem = nullptr;
    UIUnlockWindow::OnHided(evt);
}

void UIUnlockMonster::OnClick_Unlock() {
    if (!m_unlockShopItem) {
        return;
    }
    // The pop-up may be closed before the result comes; the video has earned this monster anyway.
    const Action grant(this, [this, offer = m_unlockShopItem] { Grant(*offer); });
    VideoOffer::Play(BrenvikEvent::PetUnlock, grant);
}

void UIUnlockMonster::Grant(UIShopItemData& offer) {
    // A second video for the same monster changes nothing, because the item is already unlocked by
    // then.
    if (offer.ShopItemID() != 0 && !offer.IsUnlocked()) {
        offer.OnBuyItem();
        // One that is offered before a battle fights in it, although the level is loaded already.
        if (const auto hub = DralmGameControl::Existing(); hub && hub->m_monsterMgr) {
            hub->m_monsterMgr->InitBlueMonster();
        }
    }
    // If the player has closed the pop-up and opened it for another monster meanwhile, that one
    // stays open.
    if (m_unlockShopItem == &offer) {
        Hide();
    }
}

}  // namespace dralm
