/*
 * Sets an animator's triggers so that the latest request replaces the earlier ones, and relays the
 * ends of clips to the owner's callbacks. The Play methods all end in AnimatorSetTrigger; the
 * exposed operations let content call PlayAnim and the finish methods by name.
 */
#include "ui/windows/Animator_Trigger.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Operations.h"

namespace dralm {

DRALM_COMPONENT(Animator_Trigger);

void Animator_Trigger::Describe(Fields& fields) {
    fields("m_animator", m_animator);
    fields("m_triggerNormal", m_triggerNormal);
    fields("m_triggerAnim1", m_triggerAnim1);
    fields("m_triggerAnim2", m_triggerAnim2);
    fields("m_triggerAnim3", m_triggerAnim3);
}

void Animator_Trigger::Expose(Operations& operations) {
    operations("PlayAnim", this, &Animator_Trigger::PlayAnim);
    operations("OnAnim1Finish", this, &Animator_Trigger::OnAnim1Finish);
    operations("OnAnim2Finish", this, &Animator_Trigger::OnAnim2Finish);
    operations("OnAnim3Finish", this, &Animator_Trigger::OnAnim3Finish);
}

void Animator_Trigger::AnimatorSetTrigger(const std::string& trigger) {
    // Without an animator the Play methods do nothing.
    if (!m_animator) {
        return;
    }
    // All four are cleared, the wanted one included, so the set must come last or it would be
    // wiped out.
    m_animator->ResetTrigger(m_triggerNormal);
    m_animator->ResetTrigger(m_triggerAnim1);
    m_animator->ResetTrigger(m_triggerAnim2);
    m_animator->ResetTrigger(m_triggerAnim3);
    m_animator->SetTrigger(trigger);
}

void Animator_Trigger::PlayAnim(EAnimationType type) {
    switch (type) {
    case EAnimationType::Anim1:
        return PlayAnim1();
    case EAnimationType::Anim2:
        return PlayAnim2();
    case EAnimationType::Anim3:
        return PlayAnim3();
    // Normal lands here, and so does a value outside the enum.
    default:
        return PlayNormal();
    }
}

}  // namespace dralm
