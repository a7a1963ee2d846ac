// Values that move over time. A Tween only describes the movement; Play starts it.
//
//     Tween::Move(transform, goal, 0.5f).Eased(TweenEase::InOutQuad)
//         .With(Tween::Scale(transform, Vec3(2), 0.5f))
//         .Then(Tween::Call({this, &Stone::Land}))
//         .Play();
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace dralm {

DRALM_ENUM(TweenEase, Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, OutBounce);

/// Maps 0..1 onto the curve, which starts at exactly 0 and ends at exactly 1.
float ApplyEase(TweenEase ease, float fraction);

struct TweenRun;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenRun> run) : m_run(std::move(run)) {}

    bool IsPlaying() const;
    /// Leaves the values where they are; later calls are not made.
    void Stop() const;

private:
    std::weak_ptr<TweenRun> m_run;
};

/// A played tween ends when one of its targets is destroyed, and when a newer one is played on the
/// same property of the same target. Start values are read when their step begins.
class [[nodiscard]] Tween {
public:
    using Apply = Callback<void(float fraction)>;

    /// `begin` runs when the step begins and gives what sets the value for an eased fraction.
    /// `property` must be a literal; an empty one never displaces another tween.
    static Tween Custom(Ref<Tracked> target, std::string_view property, float seconds,
                        Callback<Apply()> begin);

    /// Moves a value with a getter and a setter; it lands exactly on `to`.
    template <class Target, class Getter, class Setter, class Value>
    static Tween Property(Ref<Target> target, std::string_view property, Getter get, Setter set,
                          Value to, float seconds) {
        return Custom(target, property, seconds, [=] {
            const Value from = (target.Get()->*get)();
            return Apply([=](float fraction) {
                (target.Get()->*set)(fraction == 1 ? to : Value(from + (to - from) * fraction));
            });
        });
    }

    static Tween Move(Ref<Transform> transform, const Vec3& to, float seconds);
    static Tween LocalMove(Ref<Transform> transform, const Vec3& to, float seconds);
    static Tween Rotate(Ref<Transform> transform, const Quat& to, float seconds);
    static Tween LocalRotate(Ref<Transform> transform, const Quat& to, float seconds);
    static Tween Scale(Ref<Transform> transform, const Vec3& to, float seconds);
    static Tween Delay(float seconds);
    static Tween Call(Action action);

    /// For all steps so far. The default is OutQuad.
    Tween& Eased(TweenEase ease);
    /// Adds the other after all steps so far.
    Tween& Then(const Tween& other);
    /// Adds the other beside the one that was added last.
    Tween& With(const Tween& other);
    /// Goes on while game time stands still.
    Tween& InRealTime();

    TweenHandle Play() const;

private:
    friend struct TweenRun;

    struct Step {
        Ref<Tracked> target;
        std::string_view property;
        float start = 0;
        float seconds = 0;
        TweenEase ease = TweenEase::OutQuad;
        Callback<Apply()> begin;
        Apply apply;
        bool begun = false;
        bool ended = false;
    };

    std::vector<Step> m_steps;
    float m_lastStart = 0;
    float m_seconds = 0;
    bool m_realTime = false;
};

}  // namespace dralm
