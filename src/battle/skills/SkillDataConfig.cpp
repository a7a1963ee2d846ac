/*
 * Looks up a skill's effect template by its ID in a list loaded through ResLoader. The search is
 * linear and takes the first match, so GetSkillMono does not reach a second entry with the same
 * ID.
 */
#include "battle/skills/SkillDataConfig.h"

#include <algorithm>

#include "frame/resources/ResLoader.h"

namespace dralm {

DRALM_DATA_ASSET(SkillDataConfig);

void SkillDataConfig::SkillConfig::Describe(Fields& fields) {
    fields("m_skillID", m_skillID);
    fields("m_skillMono", m_skillMono);
}

std::shared_ptr<SkillDataConfig> SkillDataConfig::Instance() {
    return ResLoader::LoadConfig<SkillDataConfig>("SkillDataConfig");
}

Ref<SkillMono> SkillDataConfig::GetSkillMono(int skillID) const {
    const auto found = std::ranges::find(m_skills, skillID, &SkillConfig::m_skillID);
    return found == m_skills.end() ? nullptr : found->m_skillMono;
}

}  // namespace dralm
