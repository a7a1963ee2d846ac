/*
 * Maps event names to lists of actions: code registers with SetCallBack, and AnimationCallBack,
 * exposed under its own name, raises those stored for the name it receives.
 */
#include "battle/units/AnimatorCallBack.h"

#include "engine/scene/Operations.h"

namespace dralm {

DRALM_COMPONENT(AnimatorCallBack);

void AnimatorCallBack::Expose(Operations& operations) {
    operations("AnimationCallBack", this, &AnimatorCallBack::AnimationCallBack);
}

void AnimatorCallBack::SetCallBack(const std::string& animName, Action action) {
    m_calkBacks[animName].Add(std::move(action));
}

void AnimatorCallBack::AnimationCallBack(const std::string& animName) {
    // Looked up with find, as the index operator would add an entry for an unknown name.
    const auto found = m_calkBacks.find(animName);
    if (found != m_calkBacks.end()) {
        found->second.Raise();
    }
}

}  // namespace dralm
