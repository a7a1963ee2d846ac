#include "ui/outcome/UIOutcomeWindow.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Transform.h"
#include "frame/clock/CommonTimer.h"
#include "frame/events/EventManager.h"
#include "progress/player/ObjPlayer.h"

namespace dralm {

void UIOutcomeWindow::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_uiGoldItem", m_uiGoldItem);
    fields("m_uiRewardGold", m_uiRewardGold);
}

bool UIOutcomeWindow::OnGameStart(const EventPtr&) {
    m_uiGoldItem->Init(Player().GetItemCount(EItemId::Gold));
    return false;
}

void UIOutcomeWindow::ShowAfter(float seconds) {
    CommonTimer::Start(seconds, {}, false, {this, [this] { Show(); }});
}

void UIOutcomeWindow::FlyReward(EFlyItemTarget target) {
    Canvas::UpdateLayout();  // the window may have been shown in this very frame
    // An empty item leaves the flying picture as its template has it.
    RaiseEvent<ShowFlyItemEvent>(ObjItem(), m_uiRewardGold->m_icon->GetTransform().Position(),
                                 EFlyItemFrom::UI, target, true,
                                 Action(this, &UIOutcomeWindow::SetNewGoldItemValue));
}

void UIOutcomeWindow::SetNewGoldItemValue() {
    m_uiGoldItem->SetNewValue(Player().GetItemCount(EItemId::Gold));
}

}  // namespace dralm
