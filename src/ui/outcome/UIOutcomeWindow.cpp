/*
 * Keeps the gold counter behind the bag until the flying coins arrive. Game start resets the
 * held-back sum and sets the counter; the outcome adds its reward to that sum, and each landing
 * flight takes its amount off again. Every later counter value is the bag's gold less that sum.
 */
#include "ui/outcome/UIOutcomeWindow.h"

#include "battle/level/GameController.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Transform.h"
#include "frame/clock/CommonTimer.h"
#include "frame/events/EventManager.h"
#include "progress/items/UpdateItemCountArgs.h"
#include "progress/player/ObjPlayer.h"

namespace dralm {

void UIOutcomeWindow::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_uiGoldItem", m_uiGoldItem);
    fields("m_uiRewardGold", m_uiRewardGold);
}

bool UIOutcomeWindow::OnGameStart(const EventPtr&) {
    m_goldOnTheWay = 0;
    m_uiGoldItem->Init(Player().GetItemCount(EItemId::Gold));
    return false;
}

bool UIOutcomeWindow::OnUpdateItemCount(const EventPtr& evt) {
    // Changes to other items are ignored, as only gold moves this counter.
    if (const auto args = EventAs<UpdateItemCountArgs>(evt);
        args && args->m_itemId == static_cast<int>(EItemId::Gold)) {
        SetNewGoldItemValue();
    }
    return false;
}

void UIOutcomeWindow::ShowAfter(float seconds) {
    const std::optional<ObjItem>& reward = GameController::Instance()->m_gameData->m_gameReward;
    // Held back at once, not when the window opens, so that a gold update during the delay does
    // not give the reward away.
    HoldBack(reward ? reward->Count() : 0);
    CommonTimer::Start(seconds, {}, false, {this, [this] { Show(); }});
}

void UIOutcomeWindow::FlyReward(EFlyItemTarget target, double gold) {
    Canvas::UpdateLayout();  // the window may have been shown in this very frame
    // An empty item leaves the flying picture as its template has it.
    RaiseEvent<ShowFlyItemEvent>(ObjItem(), m_uiRewardGold->m_icon->GetTransform().Position(),
                                 EFlyItemFrom::UI, target, true, Action(this, [this, gold] {
                                     m_goldOnTheWay -= gold;
                                     SetNewGoldItemValue();
                                 }));
}

void UIOutcomeWindow::SetNewGoldItemValue() {
    // With 1050 in the bag and 50 on the way this gives 1000; gold earned elsewhere still shows at
    // once.
    m_uiGoldItem->SetNewValue(Player().GetItemCount(EItemId::Gold) - m_goldOnTheWay);
}

}  // namespace dralm
