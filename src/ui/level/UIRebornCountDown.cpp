/*
 * Shows how long a fallen hero of one camp has to wait. A death reported by the hub opens the
 * window if it concerns this camp's hero, and the frame step runs the timer down. At zero an
 * interstitial is requested, and its callback hides the window.
 */
#include "ui/level/UIRebornCountDown.h"

#include "battle/heroes/CharacterManager.h"
#include "battle/hub/DralmGameControl.h"
#include "engine/core/Time.h"
#include "frame/utilities/CommonHelperUI.h"
#include "services/BrenvikInterface.h"

namespace dralm {

DRALM_COMPONENT(UIRebornCountDown);

void UIRebornCountDown::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_alignment", m_alignment);
    fields("m_countDownTx", m_countDownTx);
    fields("m_charNameTx", m_charNameTx);
}

void UIRebornCountDown::OnStarted() {
    DralmGameControl& hub = *DralmGameControl::Instance();
    // Without a character manager the wait is zero, so the countdown ends in its first frame.
    m_rebornTime = hub.m_characterMgr ? hub.m_characterMgr->m_rebornWaitTime : 0;
    hub.OnCharacterDeath.Add(this, &UIRebornCountDown::OnCharacterDeath);
    Hide();
}

Ref<Character> UIRebornCountDown::Hero() const {
    return m_alignment == EAlignment::Neutral
               ? nullptr
               : DralmGameControl::Instance()->GetCharacter(m_alignment);
}

void UIRebornCountDown::OnCharacterDeath(Ref<Character> character) {
    // The null check matters: a neutral camp has no hero, and two nulls would compare equal.
    if (character && character == Hero()) {
        Show();
    }
}

void UIRebornCountDown::OnShowed(const EventPtr&) {
    if (const Ref<Character> hero = Hero()) {
        CommonHelper::SetText(m_charNameTx, hero->m_charData->m_charName);
    }
    m_timer = m_rebornTime;
    UpdateTimeTx(TruncateToInt(m_rebornTime));
    m_showing = true;
}

void UIRebornCountDown::OnFrame() {
    if (!m_showing) {
        return;
    }
    // Drawn before the subtraction, rounded to the nearest second: 2.6 reads 3, 2.4 reads 2.
    UpdateTimeTx(RoundToInt(m_timer));
    m_timer -= Time::Delta();
    if (m_timer <= 0) {
        // Cleared before the request, or the following frames would ask for the interstitial
        // again.
        m_showing = false;
        m_timer = 0;
        BrenvikInterface::BrenvikEvent(BrenvikEvent::Ad, BrenvikEvent::Inter,
                                       BrenvikEvent::ClaimRevive);
        BrenvikInterface::ShowInterstitial({this, [this] { Hide(); }}, BrenvikEvent::ClaimRevive);
    }
}

void UIRebornCountDown::OnGameOver() {
    if (m_showing) {
        Hide();
    }
}

void UIRebornCountDown::UpdateTimeTx(int seconds) {
    CommonHelper::SetText(m_countDownTx, std::to_string(seconds));
}

}  // namespace dralm
