/*
 * Drives the screen before a battle. Awake wires the buttons, sets the gold counter and decides on
 * the how-to-play hint; the start step then announces a rare monster that can be unlocked.
 * Pressing start reports the click and the stage, tells the game controller to begin and hides the
 * screen.
 */
#include "ui/level/UIGamePrepare.h"

#include "battle/level/GameController.h"
#include "frame/events/EventManager.h"
#include "frame/scenes/SceneChangeController.h"
#include "frame/utilities/CommonHelper.h"
#include "progress/player/ObjPlayer.h"
#include "progress/shop/ShopEntries.h"
#include "services/BrenvikInterface.h"
#include "tables/records/LevelTables.h"
#include "ui/events/UIEvents.h"
#include "ui/level/StageReport.h"

namespace dralm {

DRALM_COMPONENT(UIGamePrepare);

void UIGamePrepare::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_goldItem", m_goldItem);
    fields("m_startGameBtn", m_startGameBtn);
    fields("m_shopBtn", m_shopBtn);
    fields("m_howToPlay", m_howToPlay);
}

EventMap UIGamePrepare::GetUIEventMap() {
    return {{EEventType::UpdateItemCount, {this, &UIGamePrepare::OnUpdateItemCount}}};
}

void UIGamePrepare::OnAwaked() {
    if (m_startGameBtn) {
        // Assignment replaces an earlier handler, whereas the shop button's onClick is added to.
        m_startGameBtn->m_onClick = {this, &UIGamePrepare::OnClick_StartGame};
    }
    if (m_shopBtn) {
        m_shopBtn->onClick.Add(this, &UIGamePrepare::OnClick_OpenShop);
    }
    m_goldItem->Init(Player().GetItemCount(EItemId::Gold));
    const LEVEL_DATA* level = DICT_LEVEL::Para().Find(Player().m_levelMgr.LastSelectLevelID());
    // The hint depends on the row's LEVEL value, not on its id, and a missing row hides it.
    CommonHelper::SetObjActive(m_howToPlay, level && level->LEVEL == 1);
}

void UIGamePrepare::OnStarted() {
    UIRareMonsterShopItemData* offer = nullptr;
    if (Player().m_monsterMgr.HasCanUnlockRareMonster(offer)) {
        // The lambda holds a bare pointer, so the offer must still exist when the action runs;
        // only then does it stop counting as new.
        RaiseEvent<ShowUnlockMonsterEvent>(offer, Action([offer] { offer->SetNotNew(); }));
    }
}

bool UIGamePrepare::OnUpdateItemCount(const EventPtr&) {
    // Gold is read again whichever item changed, since the event is not inspected.
    m_goldItem->SetNewValue(Player().GetItemCount(EItemId::Gold));
    return false;
}

void UIGamePrepare::OnClick_StartGame() {
    // A press during a scene switch is dropped before the reports, so none goes out for a battle
    // that does not begin.
    if (SceneChangeController::IsSwitching()) {
        return;
    }
    BrenvikInterface::BrenvikEvent(BrenvikEvent::Basic, BrenvikEvent::Click, BrenvikEvent::Start);
    ReportCurrentStage(BrenvikEvent::Enter);
    GameController::Instance()->OnClickGameStart();
    Hide();
}

void UIGamePrepare::OnClick_OpenShop() {
    RaiseEvent(EEventType::Shop_Show);
}

}  // namespace dralm
