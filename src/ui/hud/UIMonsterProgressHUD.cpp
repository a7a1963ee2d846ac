/*
 * Runs the summon gauge of the blue side. Game start sets the slider's range to the number of
 * soldiers needed, each blue soldier created refreshes the slider from the monster manager's
 * count, and once that manager allows a summon the button appears. Clicking it asks for the
 * monster and hides the gauge; the monster's death empties the gauge and brings it back. m_showing
 * gates these steps, so soldiers created while the gauge is hidden leave it untouched.
 * UIButtonMonster sets the flag that game start reads.
 */
#include "ui/hud/UIMonsterProgressHUD.h"

#include "battle/hub/DralmGameControl.h"
#include "battle/level/GameController.h"
#include "battle/monsters/MonsterManager.h"
#include "frame/log/Debugger.h"
#include "frame/utilities/CommonHelper.h"
#include "progress/player/ObjPlayer.h"
#include "tables/icons/IconHelper.h"

namespace dralm {

namespace {

Ref<MonsterManager> Monsters() {
    return DralmGameControl::Instance()->m_monsterMgr;
}

}  // namespace

DRALM_COMPONENT(UIMonsterProgressHUD);

void UIMonsterProgressHUD::Describe(Fields& fields) {
    fields("m_hudObj", m_hudObj);
    fields("m_progressSlider", m_progressSlider);
    fields("m_monsterIcon", m_monsterIcon);
    fields("m_button", m_button);
    fields("m_anim", m_anim);
    fields("m_bInitShow", m_bInitShow);
}

void UIMonsterProgressHUD::OnCreate() {
    // The handlers below dereference Monsters() unchecked and rely on this return: without a
    // manager nothing is subscribed, not even the game start or the button.
    if (!Monsters()) {
        return;
    }
    GameController::Instance()->OnClickStart.Add(this, &UIMonsterProgressHUD::OnGameStart);
    DralmGameControl::Instance()->OnSoldierCreated.Add(this,
                                                       &UIMonsterProgressHUD::OnSoldierCreated);
    Monsters()->m_onMonsterCreate.Add(this, &UIMonsterProgressHUD::OnMonsterCreated);
    Monsters()->m_onMonsterDeath.Add(this, &UIMonsterProgressHUD::OnMonsterDeath);
    if (m_button) {
        m_button->onClick.Add(this, &UIMonsterProgressHUD::OnClick_CreateMonster);
    }
}

void UIMonsterProgressHUD::OnGameStart() {
    const int id = Player().GetUsingMonsterID();
    // No record of the monster in use means no gauge: Hide clears m_showing, so the soldiers
    // created next are ignored.
    if (!Player().m_monsterMgr.GetMonsterData(id)) {
        Debugger::LogDebug("[pruv] 当前没有可用的神兽：{0} ", id);
        Hide();
        return;
    }
    IconHelper::LoadSprite(m_monsterIcon, id);
    m_progressSlider->SetValue(0);
    m_progressSlider->SetMaxValue(
        static_cast<float>(Monsters()->GetNeedSoliderCount(EAlignment::Blue)));
    // The flag is read at this point, so a change made during a battle waits for the next start.
    if (m_bInitShow) {
        Show();
    } else {
        Hide();
    }
    Debugger::LogDebug("[pruv] 当前显示的神兽：{0} ", id);
}

void UIMonsterProgressHUD::OnSoldierCreated(EAlignment alignment) {
    if (alignment != EAlignment::Blue || !m_showing) {
        return;
    }
    // The manager's own count is shown instead of adding one here: with 3 soldiers counted and 5
    // needed, the slider stands at 3 on a range of 5.
    m_progressSlider->SetValue(static_cast<float>(Monsters()->GetCurSoliderCount(alignment)));
    // While the gauge shows and the manager still answers yes, each further blue soldier passes
    // here again and restarts the animation.
    if (Monsters()->CanCreateSoldier(alignment)) {
        CommonHelper::SetObjActive(m_button, true);
        if (m_anim) {
            m_anim->Restart();
        }
    }
}

void UIMonsterProgressHUD::OnClick_CreateMonster() {
    Monsters()->CreateMonster(EAlignment::Blue);
    // If the manager announces the monster during the call above, OnMonsterCreated has already
    // hidden the gauge, and this second Hide merely repeats the same state.
    Hide();
}

void UIMonsterProgressHUD::Show() {
    CommonHelper::SetObjActive(m_hudObj, true);
    m_showing = true;
    Debugger::LogDebug("[pruv] UIMonsterProgressHUD.Show()");
}

void UIMonsterProgressHUD::Hide() {
    if (m_anim) {
        m_anim->Rewind();
    }
    CommonHelper::SetObjActive(m_button, false);
    CommonHelper::SetObjActive(m_hudObj, false);
    m_showing = false;
    Debugger::LogDebug("[pruv] UIMonsterProgressHUD.Hide()");
}

void UIMonsterProgressHUD::OnMonsterCreated(Ref<Soldier> monster) {
    if (m_showing && monster->Alignment() == EAlignment::Blue) {
        Hide();
    }
}

void UIMonsterProgressHUD::OnMonsterDeath(Ref<Soldier> monster) {
    // Testing for a hidden gauge keeps a death from wiping a count that is already under way.
    if (!m_showing && monster->Alignment() == EAlignment::Blue) {
        m_progressSlider->SetValue(0);
        Show();
    }
}

DRALM_COMPONENT(UIButtonMonster);

void UIButtonMonster::Describe(Fields& fields) {
    fields("Dralm_UI_MonsterStrat", Dralm_UI_MonsterStrat);
}

void UIButtonMonster::Expose(Operations& operations) {
    operations("OnClickShow", this, &UIButtonMonster::OnClickShow);
    operations("OnClickHide", this, &UIButtonMonster::OnClickHide);
}

}  // namespace dralm
