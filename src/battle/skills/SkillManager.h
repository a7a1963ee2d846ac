#pragma once

#include <deque>
#include <map>

#include "engine/scene/Component.h"

namespace dralm {

class SkillMono;
class IUnit;

/// Starts the casts of skills, and keeps finished effects for the next cast. The battle hub holds
/// it.
class SkillManager final : public Tracked {
public:
    void Init();

    void CreateSkillEffect(int skillID, Ref<IUnit> owner, Ref<IUnit> target);
    /// An idle or a new effect; empty when the skill has no template.
    Ref<SkillMono> GetSkillMono(int skillID);
    void RecycleSkill(Ref<SkillMono> skill);

private:
    std::map<int, std::deque<Ref<SkillMono>>> m_pools;
    Ref<SceneObject> m_root;
};

}  // namespace dralm
