/*
 * Rolls a number towards its target in a routine and hands each step to m_onRollingNumber. A new
 * target first ends the roll before it by jumping to the old target, so the difference and the
 * speed start from a settled number.
 */
#include "ui/widgets/TolvarRollingNumber.h"

namespace dralm {

DRALM_COMPONENT(TolvarRollingNumber);

void TolvarRollingNumber::Describe(Fields& fields) {
    fields("m_duration", m_duration);
    fields("m_rollingDuration", m_rollingDuration);
}

void TolvarRollingNumber::Validate() {
    if (m_rollingDuration <= 0) {
        throw std::runtime_error("m_rollingDuration must be greater than zero");
    }
}

void TolvarRollingNumber::UpdateNumber(double target) {
    StopLastRolling();
    m_roll.Stop();  // one that has arrived may still be in its last wait
    m_targetNumber = target;
    m_numberDiff = target - m_curNumber;
    // With a duration of 1 and steps of 0.1, a difference of 100 moves by about 10 a step. Without
    // a duration, the first step covers it all.
    m_rollingSpeed =
        m_duration > 0 ? m_numberDiff / (m_duration / m_rollingDuration) : m_numberDiff;
    if (Object().IsActiveInHierarchy()) {
        m_roll = StartRoutine(Roll());
    }
}

void TolvarRollingNumber::SetNumber(double number) {
    StopLastRolling();
    m_targetNumber = m_curNumber = number;
    SetText(number);
}

void TolvarRollingNumber::StopLastRolling() {
    if (m_curNumber != m_targetNumber) {
        m_roll.Stop();
        m_curNumber = m_targetNumber;
    }
    SetText(m_curNumber);
}

Routine TolvarRollingNumber::Roll() {
    while (m_curNumber != m_targetNumber) {
        // A step is at least 1: a difference of 5 takes five steps, not ten. The clamp lands
        // exactly on the target, which the loop's comparison needs to end.
        m_curNumber = m_numberDiff > 0
                          ? std::min(m_curNumber + std::max(m_rollingSpeed, 1.0), m_targetNumber)
                          : std::max(m_curNumber + std::min(m_rollingSpeed, -1.0), m_targetNumber);
        SetText(m_curNumber);
        co_await WaitSeconds(m_rollingDuration);
    }
    m_onRollingFinished();
}

}  // namespace dralm
