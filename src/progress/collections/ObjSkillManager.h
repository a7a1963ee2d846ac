#pragma once

#include "engine/core/OrderedMap.h"

namespace dralm {

struct SKILLS_DATA;
struct Storage_Skill;
struct Storage_SkillManager;

class ObjSkill {
public:
    explicit ObjSkill(const SKILLS_DATA& row);
    explicit ObjSkill(const Storage_Skill& storage);

    int SkillID() const { return m_skillID; }
    /// The mage's upgrade row from which the skill is on offer; 0 when it comes with the mage.
    int RequireMageLevelID() const;
    bool IsUsing() const { return m_isUsing; }
    void SetUse() { m_isUsing = true; }
    void SetNoUse() { m_isUsing = false; }

    const SKILLS_DATA* m_excelData = nullptr;

private:
    int m_skillID = 0;
    bool m_isUsing = false;
};

/// The mages' skills, and which is in use. Which are owned is the bag's business.
class ObjSkillManager {
public:
    void LoadData(const Storage_SkillManager& storage);

    ObjSkill* GetSkillData(int skillID) { return m_skills.Find(skillID); }
    int UsingSkill() const { return m_usingSkill ? m_usingSkill->SkillID() : 0; }
    /// An unknown id leaves no skill in use.
    void SetUsingSkill(int skillID);

    OrderedMap<int, ObjSkill> m_skills;
    ObjSkill* m_usingSkill = nullptr;
};

}  // namespace dralm
