/*
 * Plays the closing show of a won level as a chain of routines. After the delay the window flies
 * the reward, fills one progress bar, waits for any unlock pop-up to close and only then reveals
 * the next-level button. Beside that chain, a watched video can pay the reward a second time. The
 * counter arithmetic of the base class keeps the two payments apart, provided that gold is held
 * back before it is booked.
 */
#include "ui/outcome/UIGameWin.h"

#include "battle/level/GameController.h"
#include "battle/level/LevelStart.h"
#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"
#include "frame/scenes/SceneChangeController.h"
#include "frame/utilities/CommonHelper.h"
#include "progress/player/ObjPlayer.h"
#include "progress/shop/ShopEntries.h"
#include "services/BrenvikInterface.h"
#include "tables/records/UnitTables.h"
#include "ui/windows/VideoOffer.h"

namespace dralm {

namespace {

/// The breath between two steps of the show.
constexpr float StepPause = 0.2f;

// Gives null when the entry has no monster data or no table row, so the icon passed on to the bar
// can be null.
std::shared_ptr<IconExcelData> UnlockIconOf(const UIMonsterShopItemData& entry) {
    const MONSTER_DATA* row = entry.m_monsterData ? entry.m_monsterData->m_excelData : nullptr;
    return row ? std::make_shared<IconExcelData>(row->ID, row->ICON, row->UNLOCK_ATLAS) : nullptr;
}

}  // namespace

DRALM_COMPONENT(UIGameWin);

void UIGameWin::Describe(Fields& fields) {
    UIOutcomeWindow::Describe(fields);
    fields("m_delayShowWinTime", m_delayShowWinTime);
    fields("m_delayShowNextBtnTime", m_delayShowNextBtnTime);
    fields("m_nextLevelBtn", m_nextLevelBtn);
    fields("m_adRewardBtn", m_adRewardBtn);
    fields("m_unlockPrgress", m_unlockPrgress);
}

EventMap UIGameWin::GetUIEventMap() {
    return {{EEventType::Game_ClickStart, {this, &UIGameWin::OnGameStart}},
            {EEventType::Game_Win, {this, &UIGameWin::OnGameWin}},
            {EEventType::UpdateItemCount, {this, &UIGameWin::OnUpdateItemCount}}};
}

void UIGameWin::OnAwaked() {
    if (m_nextLevelBtn) {
        m_nextLevelBtn->onClick.Add(this, &UIGameWin::OnClick_NextLevel);
        // Hidden until DelayShowNextGame, the last step of the show, turns it on.
        m_nextLevelBtn->Object().SetActive(false);
    }
    if (m_adRewardBtn) {
        m_adRewardBtn->onClick.Add(this, &UIGameWin::OnClick_RewardAd);
    }
}

bool UIGameWin::OnGameWin(const EventPtr&) {
    ShowAfter(m_delayShowWinTime);
    return false;
}

void UIGameWin::OnShowed(const EventPtr&) {
    const GameData& outcome = *GameController::Instance()->m_gameData;
    // FillProgress turns the bar on again; if there is nothing to progress towards, it stays
    // hidden.
    CommonHelper::SetObjActive(m_unlockPrgress, false);
    // Level and reward are kept in members because the button handlers need them long after this
    // call.
    m_curLevelData = outcome.m_levelObjData;
    m_gameWinReward = outcome.m_gameReward;
    const double reward = m_gameWinReward ? m_gameWinReward->Count() : 0;
    m_uiRewardGold->Init(reward);
    FlyReward(EFlyItemTarget::GameWinGold, reward);
    BrenvikInterface::BrenvikEvent(BrenvikEvent::Ad, BrenvikEvent::Impression,
                                   BrenvikEvent::Victory);
    // The routine takes the outcome by value, so it works on its own copy across all its waits.
    StartRoutine(ShowWin(outcome));
}

Routine UIGameWin::ShowWin(GameData outcome) {
    // There is one bar: while a soldier type is locked, a monster comes without it.
    if (outcome.m_unlockSoldierRes.m_hasLocking) {
        auto soldier = ShowSoldierProgress(outcome.m_unlockSoldierRes);
        co_await soldier;
        // A new monster still gets its pop-up here, after the soldier's bar and pop-up are done.
        if (outcome.m_unlockMonsterRes.m_hasNewMonster) {
            co_await WaitSeconds(StepPause);
            auto popup = ShowUnlockMonsterUI(outcome.m_unlockMonsterRes);
            co_await popup;
        }
    } else {
        auto monster = ShowMonsterProgress(outcome.m_unlockMonsterRes);
        co_await monster;
    }
    // Each step above is awaited, so the delay begins only when the last pop-up has closed.
    auto next = DelayShowNextGame(m_delayShowNextBtnTime);
    co_await next;
}

Routine UIGameWin::ShowSoldierProgress(UnlockSoldierTypeResult result) {
    auto fill =
        FillProgress(result.m_icon, result.m_preLevel, result.m_curLevel, result.m_targetLevel);
    co_await fill;
    if (result.m_hasNewSoldierType) {
        auto popup = ShowUnlockSoldierUI(result);
        co_await popup;
    }
}

Routine UIGameWin::ShowMonsterProgress(UnlockMonsterResult result) {
    // Without a shop item there is no icon or target to show, and the show goes straight on to the
    // next-level button.
    if (!result.m_monsterShopItem) {
        co_return;
    }
    auto fill = FillProgress(UnlockIconOf(*result.m_monsterShopItem), result.m_preChipCount,
                             result.m_curChipCount, result.m_targetChopCount);
    co_await fill;
    if (result.m_hasNewMonster) {
        auto popup = ShowUnlockMonsterUI(result);
        co_await popup;
    }
}

Routine UIGameWin::FillProgress(std::shared_ptr<IconExcelData> icon, int from, int to, int full) {
    m_unlockPrgress->Object().SetActive(true);
    m_unlockPrgress->SetIcon(icon);
    m_unlockPrgress->SetData(static_cast<float>(from), static_cast<float>(to),
                             static_cast<float>(full), {});
    // The bar stands at its old value for a moment before it moves, so that the player sees where
    // it started.
    co_await WaitSeconds(StepPause);
    m_unlockPrgress->StartProgress();
    // The bar is polled once a frame until it stops updating, then rests briefly before the caller
    // goes on.
    while (m_unlockPrgress->IsUpdate()) {
        co_await NextFrame();
    }
    co_await WaitSeconds(StepPause);
}

Routine UIGameWin::ShowUnlockSoldierUI(UnlockSoldierTypeResult result) {
    // The request carries the closing callback; OnPopupClosed is what ends the wait in MakeWayFor.
    return MakeWayFor(std::make_shared<ShowUnlockSoldierEvent>(
        result.m_unlockType, Action(this, &UIGameWin::OnPopupClosed)));
}

Routine UIGameWin::ShowUnlockMonsterUI(UnlockMonsterResult result) {
    return MakeWayFor(std::make_shared<ShowUnlockMonsterEvent>(
        result.m_monsterShopItem, Action(this, &UIGameWin::OnPopupClosed)));
}

Routine UIGameWin::MakeWayFor(EventPtr popupRequest) {
    // Set before the request is raised: if the pop-up closed during the raise, setting it
    // afterwards would leave the routine waiting for good.
    m_isPopupOpen = true;
    m_uiObj->SetActive(false);  // not Hide and Show, which would begin the show again
    RaiseEvent(popupRequest);
    while (m_isPopupOpen) {
        co_await NextFrame();
    }
}

void UIGameWin::OnPopupClosed() {
    m_uiObj->SetActive(true);
    m_isPopupOpen = false;
}

Routine UIGameWin::DelayShowNextGame(float seconds) {
    Debugger::Log("[pruv] UIGameWin.DelayShowNextGame() ");
    co_await WaitSeconds(seconds);
    CommonHelper::SetObjActive(m_nextLevelBtn, true);
}

void UIGameWin::OnClick_RewardAd() {
    // The check for a reward here is what lets ReceiveAdReward read it without a test of its own.
    if (m_gameWinReward && !m_isDoubled) {
        VideoOffer::Play(BrenvikEvent::Victory, {this, &UIGameWin::OnVideoWatched});
    }
}

void UIGameWin::OnVideoWatched() {
    // The exchange returns the old value, so the first finished video pays and a second callback
    // does nothing.
    if (!std::exchange(m_isDoubled, true)) {
        StartRoutine(ReceiveAdReward());
    }
}

Routine UIGameWin::ReceiveAdReward() {
    const double reward = m_gameWinReward->Count();
    // Coins of the first flight may still be on their way: they bring the first reward only.
    HoldBack(reward);
    Player().AddItem(EItemId::Gold, reward);
    // The reward display goes to the doubled sum, 100 for a reward of 50, though only the added 50
    // is booked and flown.
    m_uiRewardGold->SetNewValue(reward * 2);
    CommonHelper::SetObjActive(m_adRewardBtn, false);
    // The second flight waits until the reward display has taken its new value.
    while (m_uiRewardGold->m_hasNewValue) {
        co_await NextFrame();
    }
    FlyReward(EFlyItemTarget::GameWinGold, reward);
}

void UIGameWin::OnClick_NextLevel() {
    if (SceneChangeController::IsSwitching()) {
        return;
    }
    BrenvikInterface::BrenvikEvent(BrenvikEvent::Ad, BrenvikEvent::Inter,
                                   BrenvikEvent::ClaimSuccess);
    BrenvikInterface::ShowInterstitial({this, &UIGameWin::StartNextLevel},
                                       BrenvikEvent::ClaimSuccess);
}

void UIGameWin::StartNextLevel() {
    // Both a missing current level and the lack of a next one end in null, and StartLevel is then
    // called with DefaultLevel as the choice for no selection.
    const ObjLevel* next =
        m_curLevelData ? Player().m_levelMgr.GetNextEnterLevelData(m_curLevelData->LevelID())
                       : nullptr;
    CommonHelper::StartLevel(next ? next->m_DATA : nullptr, ELoadLevelOnNoSelect::DefaultLevel);
}

}  // namespace dralm
