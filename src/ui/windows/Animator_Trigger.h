#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dralm {

class Animator;

DRALM_ENUM(EAnimationType, Normal = 0, Anim1 = 1, Anim2 = 2, Anim3 = 3);

/// Fires one of an animator's four triggers and passes on the events at the ends of its clips. By
/// convention Anim1 shows a window and Anim2 hides it.
class Animator_Trigger final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    /// Takes back the other three triggers.
    void AnimatorSetTrigger(const std::string& trigger);
    void PlayNormal() { AnimatorSetTrigger(m_triggerNormal); }
    void PlayAnim1() { AnimatorSetTrigger(m_triggerAnim1); }
    void PlayAnim2() { AnimatorSetTrigger(m_triggerAnim2); }
    void PlayAnim3() { AnimatorSetTrigger(m_triggerAnim3); }
    void PlayAnim(EAnimationType type);

    void OnAnim1Finish() { m_onAnim1Finish(); }
    void OnAnim2Finish() { m_onAnim2Finish(); }
    void OnAnim3Finish() { m_onAnim3ShowFinish(); }

    Action m_onAnim1Finish;
    Action m_onAnim2Finish;
    Action m_onAnim3ShowFinish;

private:
    Ref<Animator> m_animator;
    std::string m_triggerNormal = "Normal";
    std::string m_triggerAnim1 = "Anim1";
    std::string m_triggerAnim2 = "Anim2";
    std::string m_triggerAnim3 = "Anim3";
};

}  // namespace dralm
