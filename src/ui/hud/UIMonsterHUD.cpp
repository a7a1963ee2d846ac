/*
 * Mirrors the blue side's monster on screen by listening to the monster manager's create and death
 * callbacks. A creation stores the monster, fills the slider, name and icon, and shows the panel;
 * from then on each frame copies its health into the slider until a blue death hides the panel.
 * m_isShowing joins the two halves, since it is what lets the per-frame update run.
 */
#include "ui/hud/UIMonsterHUD.h"

#include "battle/hub/DralmGameControl.h"
#include "battle/monsters/MonsterManager.h"
#include "frame/utilities/CommonHelperUI.h"
#include "progress/player/ObjPlayer.h"
#include "tables/icons/IconHelper.h"
#include "tables/records/UnitTables.h"

namespace dralm {

DRALM_COMPONENT(UIMonsterHUD);

void UIMonsterHUD::Describe(Fields& fields) {
    fields("m_hudObj", m_hudObj);
    fields("m_monsterHpSlider", m_monsterHpSlider);
    fields("m_monsterName", m_monsterName);
    fields("m_monsterIcon", m_monsterIcon);
}

void UIMonsterHUD::OnCreate() {
    if (const Ref<MonsterManager> monsters = DralmGameControl::Instance()->m_monsterMgr) {
        monsters->m_onMonsterCreate.Add(this, &UIMonsterHUD::OnMonsterCreate);
        monsters->m_onMonsterDeath.Add(this, &UIMonsterHUD::OnMonsterDeath);
    }
}

void UIMonsterHUD::OnFrame() {
    if (m_isShowing) {
        UpdateMonsterHP();
    }
}

void UIMonsterHUD::UpdateMonsterHP() {
    if (m_monster) {
        m_monsterHpSlider->SetValue(m_monster->m_health.HP());
    }
}

void UIMonsterHUD::OnMonsterCreate(Ref<Soldier> monster) {
    if (!monster || monster->Alignment() != EAlignment::Blue) {
        return;
    }
    m_monster = monster;
    // The range is set before the value, so that the health is placed on this monster's scale and
    // not on the previous one's.
    m_monsterHpSlider->SetMaxValue(monster->m_health.MaxHp());
    UpdateMonsterHP();
    // Name and icon come from the player's record of the monster in use, not from the soldier
    // passed in. Without a record or its table row both keep their former content, and the panel
    // still shows.
    const ObjMonster* record = Player().m_monsterMgr.GetMonsterData(Player().GetUsingMonsterID());
    if (record && record->m_excelData) {
        CommonHelper::SetText(m_monsterName, record->m_excelData->NAME);
        IconHelper::LoadSprite(m_monsterIcon, record->MonsterID());
    }
    Show();
}

void UIMonsterHUD::OnMonsterDeath(Ref<Soldier> monster) {
    // m_monster stays set after a death; Hide stops OnFrame from reading it by clearing
    // m_isShowing.
    if (monster->Alignment() == EAlignment::Blue) {
        Hide();
    }
}

void UIMonsterHUD::SetShowing(bool showing) {
    CommonHelper::SetObjActive(m_hudObj, showing);
    m_isShowing = showing;
}

}  // namespace dralm
