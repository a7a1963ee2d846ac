/*
 * Presents a lost level with its reward and a delayed restart button. The loss event starts a
 * delay in the base class, after which the window fills in the reward, flies it to the gold
 * counter and waits before it offers the restart. A click passes through an interstitial, whose
 * callback reports the retry and reloads the level.
 */
#include "ui/outcome/UIGameLose.h"

#include "battle/level/GameController.h"
#include "battle/level/LevelStart.h"
#include "frame/scenes/SceneChangeController.h"
#include "frame/utilities/CommonHelper.h"
#include "services/BrenvikInterface.h"
#include "ui/level/StageReport.h"

namespace dralm {

DRALM_COMPONENT(UIGameLose);

void UIGameLose::Describe(Fields& fields) {
    UIOutcomeWindow::Describe(fields);
    fields("m_delayShowLoseTime", m_delayShowLoseTime);
    fields("m_restartBtn", m_restartBtn);
    fields("m_delayShowRestart", m_delayShowRestart);
}

EventMap UIGameLose::GetUIEventMap() {
    return {{EEventType::Game_ClickStart, {this, &UIGameLose::OnGameStart}},
            {EEventType::Game_Lose, {this, &UIGameLose::OnGameLose}},
            {EEventType::UpdateItemCount, {this, &UIGameLose::OnUpdateItemCount}}};
}

void UIGameLose::OnAwaked() {
    if (m_restartBtn) {
        m_restartBtn->onClick.Add(this, &UIGameLose::OnClick_Restart);
    }
}

bool UIGameLose::OnGameLose(const EventPtr&) {
    ShowAfter(m_delayShowLoseTime);
    return false;
}

void UIGameLose::OnShowed(const EventPtr&) {
    // The button starts hidden at each showing and comes back only through DelayShowRestart.
    CommonHelper::SetObjActive(m_restartBtn, false);
    const double reward =
        GameController::Instance()->m_gameData->m_gameReward.value_or(ObjItem()).Count();
    m_uiRewardGold->Init(reward);
    // This must be the same amount that ShowAfter held back, or the gold counter would not end
    // level with the bag.
    FlyReward(EFlyItemTarget::GameLoseGold, reward);
    StartRoutine(DelayShowRestart());
}

Routine UIGameLose::DelayShowRestart() {
    co_await WaitSeconds(m_delayShowRestart);
    CommonHelper::SetObjActive(m_restartBtn, true);
}

void UIGameLose::OnClick_Restart() {
    // A click during a scene change is dropped, so it neither logs the event nor asks for another
    // interstitial.
    if (SceneChangeController::IsSwitching()) {
        return;
    }
    BrenvikInterface::BrenvikEvent(BrenvikEvent::Ad, BrenvikEvent::Inter, BrenvikEvent::ClaimFail);
    BrenvikInterface::ShowInterstitial({this, &UIGameLose::Restart}, BrenvikEvent::ClaimFail);
}

void UIGameLose::Restart() {
    ReportCurrentStage(BrenvikEvent::Retry);
    CommonHelper::ReStartLevel();
}

}  // namespace dralm
