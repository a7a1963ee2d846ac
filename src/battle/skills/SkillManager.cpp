/*
 * Hands out skill effects from a queue of idle ones per skill ID and makes a new one only when
 * that queue is empty. A cast takes an effect, wakes it with OnGet and runs it with Execute; when
 * the effect raises m_onFinished, RecycleSkill resets it and queues it again.
 */
#include "battle/skills/SkillManager.h"

#include "battle/hub/DralmGameControl.h"
#include "battle/skills/SkillDataConfig.h"
#include "frame/log/Debugger.h"

namespace dralm {

void SkillManager::Init() {
    if (!m_root) {
        m_root = SceneObject::Create("Skill Parent", &DralmGameControl::Instance()->Object());
    }
}

void SkillManager::CreateSkillEffect(int skillID, Ref<IUnit> owner, Ref<IUnit> target) {
    Debugger::Log("[pruv] SkillManager.CreateSkillEffect  Create Skill ID:{0}", skillID);
    if (const Ref<SkillMono> skill = GetSkillMono(skillID)) {
        skill->OnGet();
        skill->Execute(owner, target);
    }
}

Ref<SkillMono> SkillManager::GetSkillMono(int skillID) {
    if (auto& idle = m_pools[skillID]; !idle.empty()) {
        Debugger::Log("[pruv] SkillManager.GetSkillMono() 从技能池里提取技能效果：{0}", skillID);
        const Ref<SkillMono> skill = idle.front();
        idle.pop_front();
        return skill;
    }
    const Ref<SkillMono> original = SkillDataConfig::Instance()->GetSkillMono(skillID);
    if (!original) {
        return {};
    }
    Debugger::Log("[pruv] SkillManager.GetSkillMono() 生成一个技能效果：{0}", skillID);
    const Ref<SkillMono> skill = Instantiate(original, m_root);
    // Subscribed once, at creation: a pooled effect keeps its subscription, and adding it again on
    // reuse would queue the effect twice.
    skill->m_onFinished.Add(this, &SkillManager::RecycleSkill);
    return skill;
}

void SkillManager::RecycleSkill(Ref<SkillMono> skill) {
    skill->OnRecycle();
    // The key is the effect's own m_skillID, so a template must carry the ID it is listed under to
    // be reused.
    m_pools[skill->m_skillID].push_back(skill);
}

}  // namespace dralm
