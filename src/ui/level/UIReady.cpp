/*
 * Runs the countdown between the press of start and the battle. Showing the window arms a timer,
 * and the frame step runs it down until the go tip replaces the number and the game is started. A
 * routine then hides the window after a short pause.
 */
#include "ui/level/UIReady.h"

#include "battle/hub/DralmGameControl.h"
#include "engine/core/Time.h"
#include "frame/utilities/CommonHelperUI.h"

namespace dralm {

DRALM_COMPONENT(UIReady);

void UIReady::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_readyTimeTx", m_readyTimeTx);
    fields("m_readyTime", m_readyTime);
    fields("m_readyTimeTipsObj", m_readyTimeTipsObj);
    fields("m_goTipsObj", m_goTipsObj);
    fields("m_showGoTipsTime", m_showGoTipsTime);
    fields("m_beatObj", m_beatObj);
}

EventMap UIReady::GetUIEventMap() {
    return {{EEventType::Game_ClickStart, {this, &UIBase::Show}}};
}

void UIReady::OnStarted() {
    CommonHelper::SetObjActive(m_goTipsObj, false);
}

void UIReady::OnShowed(const EventPtr&) {
    UpdateTimeTx(TruncateToInt(m_readyTime));
    CommonHelper::SetObjActive(m_readyTimeTipsObj, true);
    m_isShowing = true;
    m_timer = m_readyTime;
}

void UIReady::OnFrame() {
    // The flag keeps the timer still outside a countdown, and EndCount clears it first so that it
    // runs once per showing.
    if (!m_isShowing) {
        return;
    }
    m_timer -= Time::Delta();
    if (m_timer <= 0) {
        EndCount();
    } else if (CeilToInt(m_timer) != m_shownSeconds) {
        UpdateTimeTx(CeilToInt(m_timer));
    }
}

void UIReady::UpdateTimeTx(int seconds) {
    m_shownSeconds = seconds;
    CommonHelper::SetText(m_readyTimeTx, seconds);
    // Switching off first makes the object activate again even if it was on.
    CommonHelper::SetObjActive(m_beatObj, false);
    CommonHelper::SetObjActive(m_beatObj, true);
}

void UIReady::EndCount() {
    m_isShowing = false;
    CommonHelper::SetObjActive(m_readyTimeTipsObj, false);
    CommonHelper::SetObjActive(m_goTipsObj, true);
    StartRoutine(HideGoTips());
    if (const Ref<DralmGameControl> hub = DralmGameControl::Existing()) {
        hub->GameStart();
    }
}

Routine UIReady::HideGoTips() {
    co_await WaitSeconds(m_showGoTipsTime);
    Hide();
}

}  // namespace dralm
