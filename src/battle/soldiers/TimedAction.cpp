/*
 * Drives the timing of one action through three flags. Trigger raises the wait for the event,
 * WatchAnimation follows the animation, and State ranks both above the cooldown that CoolDown
 * counts off. Connect comes first, as it looks up the animator that the others use.
 */
#include "battle/soldiers/TimedAction.h"

#include "battle/units/AnimatorCallBack.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace dralm {

void TimedAction::Describe(Fields& fields) {
    fields("m_animator", m_animator);
    fields("m_callBack", m_callBack);
}

void TimedAction::Connect(const Component& component, Action onEvent) {
    if (!m_animator) {
        m_animator = component.GetComponentInChildren<Animator>();
    }
    if (m_animator && !m_callBack) {
        m_callBack = m_animator->GetComponent<AnimatorCallBack>();
    }
    if (m_callBack) {
        m_callBack->SetCallBack(std::string(m_name), std::move(onEvent));
    }
}

int TimedAction::State() const {
    if (m_waitsForEvent || m_isAnimating) {
        return Busy;
    }
    return m_isCooling ? Unavailable : Ready;
}

void TimedAction::StartCooldown(float seconds) {
    m_isCooling = true;
    m_cooldownLeft = seconds;
}

void TimedAction::Trigger() {
    // Set at once, because the animation flag rises only when WatchAnimation next finds the state
    // playing; without it State could answer Ready in between.
    m_waitsForEvent = true;
    m_animator->SetTrigger(m_name);
}

void TimedAction::Reset() {
    m_isCooling = false;
    m_waitsForEvent = false;
    m_isAnimating = false;
}

void TimedAction::CoolDown() {
    if (m_isCooling) {
        m_cooldownLeft -= Time::Delta();
        m_isCooling = m_cooldownLeft > 0;
    }
}

void TimedAction::WatchAnimation() {
    if (m_animator) {
        m_isAnimating = m_animator->CurrentState(m_animator->LayerCount() - 1).IsName(m_name);
    }
}

}  // namespace dralm
