/*
 * Sets the animators and starts the particle systems below its object in rounds, after a first
 * delay, for as long as the component runs.
 */
#include "engine/animation/Rehearsal.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace dralm {

DRALM_COMPONENT(Rehearsal);

void Rehearsal::Describe(Fields& fields) {
    fields("march", m_march);
    fields("state", m_state);
    fields("delay", m_delay);
    fields("every", m_every);
}

void Rehearsal::OnActivate() {
    // A routine left from an earlier activation would otherwise go on beside the new one.
    StopAllRoutines();
    StartRoutine(Perform());
}

Routine Rehearsal::Perform() {
    co_await WaitSeconds(m_delay);
    while (IsRunning()) {
        // Looked up anew in each round, so children added in between take part.
        for (const Ref<Animator>& animator : GetComponentsInChildren<Animator>()) {
            animator->SetBool("Move", m_march);
            if (!m_state.empty()) {
                animator->Play(m_state);
            }
        }
        for (const Ref<ParticleSystem>& emitter : GetComponentsInChildren<ParticleSystem>()) {
            emitter->Play(false);
        }
        co_await WaitSeconds(m_every);
    }
}

}  // namespace dralm
