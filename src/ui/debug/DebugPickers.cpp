/*
 * Connects the monster and skill tables to the picker on the same object. OnCreate lists the rows
 * with the one in use already chosen and listens for the confirmation. The static handlers get the
 * row back from the confirmed entry and apply it, a monster to the battle hub and a skill to the
 * player.
 */
#include "ui/debug/DebugPickers.h"

#include "battle/hub/DralmGameControl.h"
#include "battle/monsters/MonsterManager.h"
#include "progress/player/ObjPlayer.h"
#include "tables/Tables.h"

namespace dralm {

DRALM_COMPONENT(UIMonsterDebug);
DRALM_COMPONENT(UISkillDebug);

void UIMonsterDebug::OnClick_ChangeSkill(const DebugItemPtr& item) {
    const MONSTER_DATA* monster = UIMonsterDebugItemData::RowOf(item);
    const Ref<DralmGameControl> hub = DralmGameControl::Existing();
    // Without a hub the choice is dropped and nothing is stored for later.
    if (monster && hub) {
        hub->m_monsterMgr->SetMonster(EAlignment::Blue, monster->ID);
    }
}

void UIMonsterDebug::OnCreate() {
    m_uiDebug = GetComponent<UIDebugTool>();
    if (m_uiDebug) {
        m_uiDebug->InitFromTable<UIMonsterDebugItemData>(DICT_MONSTER::Para(),
                                                         Player().GetUsingMonsterID());
        // The choice made inside InitFromTable raises no confirmation, so the value in use is not
        // applied again.
        m_uiDebug->m_onConfirm.Add(&OnClick_ChangeSkill);
    }
}

void UISkillDebug::OnClick_ChangeSkill(const DebugItemPtr& item) {
    if (const SKILLS_DATA* skill = UISkillDebugItemData::RowOf(item)) {
        Player().m_skillManager.SetUsingSkill(skill->ID);
    }
}

void UISkillDebug::OnCreate() {
    m_uiDebug = GetComponent<UIDebugTool>();
    if (m_uiDebug) {
        m_uiDebug->InitFromTable<UISkillDebugItemData>(DICT_SKILLS::Para(),
                                                       Player().m_skillManager.UsingSkill());
        m_uiDebug->m_onConfirm.Add(&OnClick_ChangeSkill);
    }
}

}  // namespace dralm
