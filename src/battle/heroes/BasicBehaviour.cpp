/*
 * Links a behaviour to the hero on its object and to that hero's animator, and offers animation
 * helpers that do nothing when there is no animator.
 */
#include "battle/heroes/BasicBehaviour.h"

#include "battle/units/AnimatorCallBack.h"
#include "engine/animation/Animator.h"

namespace dralm {

void BasicBehaviour::OnCreate() {
    m_character = GetComponent<Character>();
    if (m_character) {
        // Joining this list is what gets the behaviour its OnUpdated and Cancel calls, in the
        // order of creation.
        m_character->m_behaviours.emplace_back(this);
        m_charAnim = GetComponentInChildren<Animator>();
    }
    if (m_charAnim) {
        // The callback is looked up on the animator's own object, not on the hero's.
        m_animCallback = m_charAnim->GetComponent<AnimatorCallBack>();
        m_animLayerIndex = m_charAnim->GetLayerIndex("Upper Layer");
    }
}

void BasicBehaviour::PlayAnim(std::string_view name) {
    if (m_charAnim) {
        m_charAnim->Play(name);
    }
}

void BasicBehaviour::SetAnimFloat(std::string_view name, float value) {
    if (m_charAnim) {
        m_charAnim->SetFloat(name, value);
    }
}

bool BasicBehaviour::CheckCurrentAnimatorState(std::string_view name) const {
    return m_charAnim && m_charAnim->CurrentState(m_animLayerIndex).IsName(name);
}

void BasicBehaviour::ListenForImpact(Action action) {
    if (m_animCallback) {
        m_animCallback->SetCallBack("Attack", std::move(action));
    }
}

}  // namespace dralm
