#pragma once

#include "battle/soldiers/TimedAction.h"
#include "battle/units/Quarry.h"

namespace dralm {

class MagicianStaffEffect;
struct SKILLS_DATA;

/// Lets a soldier cast its camp's skill, which appears at the animation event "Skill".
class SoldierSkill final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetOwner(Ref<IUnit> owner) { m_owner = owner; }
    /// An id that is not in the table leaves the skill unusable.
    void SetSkillData(int skillID);
    /// As TimedAction::State; unavailable without a skill.
    int GetSkillState() const;
    bool HasSkillData() const { return m_skillData != nullptr; }

    void Execute(Ref<UnitMono> target);
    void CreateSkillEffect();
    void ResetState();

private:
    void OnCreate() override;
    void OnFrame() override { m_action.CoolDown(); }
    void OnLateFrame() override { m_action.WatchAnimation(); }

    void OnSkillAnimDone();

    TimedAction m_action{"Skill"};
    Ref<MagicianStaffEffect> m_staffEffect;
    const SKILLS_DATA* m_skillData = nullptr;
    float m_skillCD = 2;
    Ref<IUnit> m_owner;
    Quarry m_target;
};

}  // namespace dralm
