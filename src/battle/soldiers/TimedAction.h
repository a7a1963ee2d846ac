#pragma once

#include "engine/scene/Component.h"

namespace dralm {

class Animator;
class AnimatorCallBack;

/// The timing that attacks and skills share: a cooldown, and beside it an animation whose event
/// marks the moment of impact. The animator's trigger, state and event all bear the action's name.
class TimedAction {
public:
    // The answers of State.
    static constexpr int Unavailable = 0;
    static constexpr int Ready = 1;
    static constexpr int Busy = 2;

    explicit TimedAction(std::string_view name) : m_name(name) {}

    void Describe(Fields& fields);
    /// Looks for an animator below the component unless one is set, and listens to its event.
    void Connect(const Component& component, Action onEvent);

    /// Busy from the trigger until the event has come and the animation is over.
    int State() const;

    void StartCooldown(float seconds);
    void Trigger();
    void StopWaiting() { m_waitsForEvent = false; }
    void Reset();

    /// Once a frame.
    void CoolDown();
    /// Once a frame, after the animations have advanced.
    void WatchAnimation();

    Ref<Animator> m_animator;
    Ref<AnimatorCallBack> m_callBack;

private:
    std::string_view m_name;
    float m_cooldownLeft = 0;
    bool m_isCooling = false;
    bool m_waitsForEvent = false;
    bool m_isAnimating = false;
};

}  // namespace dralm
