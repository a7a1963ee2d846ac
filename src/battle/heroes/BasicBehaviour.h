#pragma once

#include <string_view>

#include "battle/heroes/Character.h"

namespace dralm {

class AnimatorCallBack;

/// One of the things that a hero does by itself. It lives on the hero's object.
class BasicBehaviour : public Component {
public:
    /// Called by the hero after each frame's updates, while the battle runs.
    virtual void OnUpdated() {}
    /// Drops what is under way, at the hero's death and at the battle's end.
    virtual void Cancel() {}

protected:
    void OnCreate() override;

    void PlayAnim(std::string_view name);
    void PlayTriggerAnim(std::string_view name) { PlayAnim(name); }
    void SetAnimFloat(std::string_view name, float value);
    bool CheckCurrentAnimatorState(std::string_view name) const;
    /// Striking, picking up and paying all mark their moment with the same animation event, so each
    /// listener must know whether its own action is running.
    void ListenForImpact(Action action);

    Ref<Character> m_character;

private:
    Ref<AnimatorCallBack> m_animCallback;
    Ref<Animator> m_charAnim;
    int m_animLayerIndex = -1;
};

}  // namespace dralm
