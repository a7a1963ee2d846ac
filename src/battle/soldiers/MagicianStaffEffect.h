#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace dralm {

/// The glow on a mage's staff that tells which skill it carries.
class MagicianStaffEffect final : public Component {
public:
    struct StaffEffect {
        int m_skillID = 0;
        Ref<SceneObject> m_effectObj;

        void Describe(Fields& fields);
        void Show() const;
        void Hide() const;
    };

    void Describe(Fields& fields) override { fields("m_effects", m_effects); }
    void SetShowEffect(int skillID);

private:
    std::vector<StaffEffect> m_effects;
};

}  // namespace dralm
