/*
 * Offers the offline reward and holds back its close button for a while. On start the window shows
 * or hides itself by whether a reward is waiting, and an event can open it later. Showing writes
 * the reward texts and starts a timer that OnFrame advances; closing receives the reward with an
 * argument of 1.
 */
#include "ui/level/UIOfflineReward.h"

#include "engine/core/Time.h"
#include "frame/utilities/CommonHelperUI.h"
#include "progress/player/ObjPlayer.h"
#include "tables/ExcelConstantHelper.h"

namespace dralm {

DRALM_COMPONENT(UIOfflineReward);

void UIOfflineReward::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_adBtn", m_adBtn);
    fields("m_closeBtn", m_closeBtn);
    fields("m_offlineRewardValueTx", m_offlineRewardValueTx);
    fields("m_offlineRewardMultiTx", m_offlineRewardMultiTx);
    fields("m_waitingGoldTx", m_waitingGoldTx);
    fields("m_delayTime", m_delayTime);
}

EventMap UIOfflineReward::GetUIEventMap() {
    return {{EEventType::OfflineReward_Show, {this, &UIBase::Show}}};
}

void UIOfflineReward::OnStarted() {
    CommonHelper::SetText(m_offlineRewardMultiTx,
                          ExcelConstantHelper::GetIntData(EExcelConstantID::GAME_OFFLINE_MULTIPLE));
    if (m_adBtn) {
        m_adBtn->onClick.Add(this, &UIOfflineReward::OnClick_AdReward);
    }
    if (m_closeBtn) {
        m_closeBtn->onClick.Add(this, &UIOfflineReward::OnClick_Close);
    }
    if (Player().m_offline.HasReward()) {
        Show();
    } else {
        Hide();
    }
}

void UIOfflineReward::OnShowed(const EventPtr&) {
    CommonHelper::SetText(m_offlineRewardValueTx, Player().m_offline.CurLevel());
    CommonHelper::SetText(m_waitingGoldTx, Player().m_offline.RewardCount());
    m_timer = 0;
    m_isDelay = true;
}

void UIOfflineReward::OnHided(const EventPtr&) {
    m_timer = 0;
    // Hiding during the wait cancels it, and the next show counts from zero again.
    m_isDelay = false;
}

void UIOfflineReward::OnFrame() {
    if (!m_isDelay) {
        return;
    }
    // The test precedes the addition, so the button comes one frame after the sum reaches the
    // delay: with a delay of 1 and frames of 0.5, two frames reach 1 and the third activates it.
    if (m_timer >= m_delayTime) {
        m_isDelay = false;
        CommonHelper::SetObjActive(m_closeBtn, true);
    }
    m_timer += Time::Delta();
}

void UIOfflineReward::OnClick_Close() {
    Player().m_offline.ReceiveOfflineReward(1);
    Hide();
}

}  // namespace dralm
