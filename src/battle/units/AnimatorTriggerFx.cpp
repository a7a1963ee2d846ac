/*
 * Starts and stops particle systems by id. Expose publishes ShowFx and StopFx by name, and both
 * walk the whole list, so entries that share an id act together and an unknown id does nothing.
 */
#include "battle/units/AnimatorTriggerFx.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Operations.h"

namespace dralm {

DRALM_COMPONENT(AnimatorTriggerFx);

void AnimatorTriggerFx::TriggerData::Describe(Fields& fields) {
    fields("m_id", m_id);
    fields("m_ps", m_ps);
}

void AnimatorTriggerFx::Describe(Fields& fields) {
    fields("m_fxDatas", m_fxDatas);
}

void AnimatorTriggerFx::Expose(Operations& operations) {
    operations("ShowFx", this, &AnimatorTriggerFx::ShowFx);
    operations("StopFx", this, &AnimatorTriggerFx::StopFx);
}

void AnimatorTriggerFx::ShowFx(const std::string& id) {
    for (const TriggerData& data : m_fxDatas) {
        // An entry may have no particle system set, and is then passed over.
        if (data.m_id == id && data.m_ps) {
            data.m_ps->Play();
        }
    }
}

void AnimatorTriggerFx::StopFx(const std::string& id) {
    for (const TriggerData& data : m_fxDatas) {
        if (data.m_id == id && data.m_ps) {
            data.m_ps->Stop();
        }
    }
}

}  // namespace dralm
