/*
 * Keeps one entry per row of the skill table and a pointer to the one in use, which is restored
 * from the save after the entries are filled.
 */
#include "progress/collections/ObjSkillManager.h"

#include "progress/save/SaveRecords.h"
#include "tables/records/UnitTables.h"

namespace dralm {

ObjSkill::ObjSkill(const SKILLS_DATA& row) : m_excelData(&row), m_skillID(row.ID) {}

ObjSkill::ObjSkill(const Storage_Skill& storage)
    : m_excelData(DICT_SKILLS::Para().Find(storage.m_skillID)), m_skillID(storage.m_skillID),
      m_isUsing(storage.m_isUsing) {}

// Without a table row this gives 0, the same as a skill that needs no mage level.
int ObjSkill::RequireMageLevelID() const {
    return m_excelData ? m_excelData->MAGE_LEVEL : 0;
}

void ObjSkillManager::LoadData(const Storage_SkillManager& storage) {
    for (const auto& [id, row] : DICT_SKILLS::Para()) {
        m_skills.Add(id, ObjSkill(row));
    }
    SetUsingSkill(storage.m_usingSkill);
}

void ObjSkillManager::SetUsingSkill(int skillID) {
    // Released before the lookup, so that choosing the same skill again ends with it marked as
    // used.
    if (m_usingSkill) {
        m_usingSkill->SetNoUse();
    }
    m_usingSkill = GetSkillData(skillID);
    if (m_usingSkill) {
        m_usingSkill->SetUse();
    }
}

}  // namespace dralm
