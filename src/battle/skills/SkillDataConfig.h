#pragma once

#include <memory>
#include <vector>

#include "battle/skills/SkillMono.h"
#include "engine/assets/DataAsset.h"

namespace dralm {

/// The effect template of every skill.
class SkillDataConfig final : public DataAsset {
public:
    struct SkillConfig {
        int m_skillID = 0;
        Ref<SkillMono> m_skillMono;

        void Describe(Fields& fields);
    };

    /// Never null: empty when the asset is missing or damaged.
    static std::shared_ptr<SkillDataConfig> Instance();

    void Describe(Fields& fields) override { fields("m_skills", m_skills); }

    /// Empty when there is no such skill.
    Ref<SkillMono> GetSkillMono(int skillID) const;

private:
    std::vector<SkillConfig> m_skills;
};

}  // namespace dralm
