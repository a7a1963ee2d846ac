#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace dralm {

class ParticleSystem;

/// Stands next to an animator and lets the events of its clips start and stop particles.
class AnimatorTriggerFx : public Component {
public:
    struct TriggerData {
        void Describe(Fields& fields);
        std::string m_id;
        Ref<ParticleSystem> m_ps;
    };

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void ShowFx(const std::string& id);
    void StopFx(const std::string& id);

private:
    std::vector<TriggerData> m_fxDatas;
};

}  // namespace dralm
