#include "engine/animation/Tween.h"

#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

namespace dralm {

struct TweenRun {
    Tween tween;
    float elapsed = 0;
    bool over = false;

    bool IsPlaying() const {
        return !over && std::ranges::none_of(tween.m_steps, [](const Tween::Step& step) {
            return step.target.WasSet() && !step.target;
        });
    }

    bool Rivals(const TweenRun& other) const {
        for (const Tween::Step& mine : tween.m_steps) {
            for (const Tween::Step& theirs : other.tween.m_steps) {
                if (!theirs.ended && !mine.property.empty() && mine.target == theirs.target &&
                    mine.property == theirs.property) {
                    return true;
                }
            }
        }
        return false;
    }

    void Advance() {
        elapsed += tween.m_realTime ? Time::UnscaledDelta() : Time::Delta();
        for (Tween::Step& step : tween.m_steps) {
            if (over || step.ended || elapsed < step.start) {
                continue;
            }
            step.ended = elapsed >= step.start + step.seconds;
            if (!std::exchange(step.begun, true)) {
                step.apply = step.begin();
            }
            step.apply(
                ApplyEase(step.ease, step.ended ? 1 : (elapsed - step.start) / step.seconds));
        }
        over = over || std::ranges::all_of(tween.m_steps, &Tween::Step::ended);
    }
};

namespace {

class TweenPlayer : public Tracked {
public:
    TweenPlayer() { Engine::At(Phase::Tweens).Add(this, &TweenPlayer::Advance); }

    void Add(const std::shared_ptr<TweenRun>& run) {
        for (const auto& older : m_runs) {
            older->over = older->over || run->Rivals(*older);
        }
        m_runs.push_back(run);
    }

private:
    void Advance() {
        for (std::size_t i = 0, count = m_runs.size(); i < count; ++i) {
            TweenRun& run = *m_runs[i];
            if (!run.IsPlaying() || !Guarded([&] { run.Advance(); })) {
                run.over = true;
            }
        }
        std::erase_if(m_runs, [](const auto& run) { return run->over; });
    }

    std::vector<std::shared_ptr<TweenRun>> m_runs;
};

PerRun<TweenPlayer> g_player;

float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// A fall and three ever lower hops, all of the same parabola.
float Bounce(float t) {
    const float time = t * 2.75f;
    const float middle = time < 1 ? 0 : time < 2 ? 1.5f : time < 2.5f ? 2.25f : 2.625f;
    const float halfWidth = time < 1 ? 1 : time < 2 ? 0.5f : time < 2.5f ? 0.25f : 0.125f;
    return 1 - halfWidth * halfWidth + (time - middle) * (time - middle);
}

}  // namespace

float ApplyEase(TweenEase ease, float t) {
    if (t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    switch (ease) {
    case TweenEase::Linear:
        break;
    case TweenEase::InQuad:
        return t * t;
    case TweenEase::OutQuad:
        return t * (2 - t);
    case TweenEase::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case TweenEase::InOutSine:
        return (1 - std::cos(t * Pi)) / 2;
    case TweenEase::InBack:
        return Back(t);
    case TweenEase::OutBack:
        return 1 - Back(1 - t);
    case TweenEase::OutBounce:
        return Bounce(t);
    }
    return t;
}

bool TweenHandle::IsPlaying() const {
    const auto run = m_run.lock();
    return run && run->IsPlaying();
}

void TweenHandle::Stop() const {
    if (const auto run = m_run.lock()) {
        run->over = true;
    }
}

Tween Tween::Custom(Ref<Tracked> target, std::string_view property, float seconds,
                    Callback<Apply()> begin) {
    if (!property.empty() && !target) {
        throw std::logic_error("a tween has no target for its " + std::string(property));
    }
    Tween tween;
    tween.m_seconds = std::max(seconds, 0.0f);
    tween.m_steps.push_back(
        {target, property, 0, tween.m_seconds, TweenEase::OutQuad, std::move(begin)});
    return tween;
}

Tween Tween::Move(Ref<Transform> transform, const Vec3& to, float seconds) {
    return Property(transform, "position", &Transform::Position, &Transform::SetPosition, to,
                    seconds);
}

Tween Tween::LocalMove(Ref<Transform> transform, const Vec3& to, float seconds) {
    return Property(transform, "position", &Transform::LocalPosition, &Transform::SetLocalPosition,
                    to, seconds);
}

Tween Tween::Rotate(Ref<Transform> transform, const Quat& to, float seconds) {
    return Custom(transform, "rotation", seconds, [=] {
        return Apply([=, from = transform->Rotation()](float fraction) {
            transform->SetRotation(Slerp(from, to, fraction));
        });
    });
}

Tween Tween::LocalRotate(Ref<Transform> transform, const Quat& to, float seconds) {
    return Custom(transform, "rotation", seconds, [=] {
        return Apply([=, from = transform->LocalRotation()](float fraction) {
            transform->SetLocalRotation(Slerp(from, to, fraction));
        });
    });
}

Tween Tween::Scale(Ref<Transform> transform, const Vec3& to, float seconds) {
    return Property(transform, "scale", &Transform::LocalScale, &Transform::SetLocalScale, to,
                    seconds);
}

Tween Tween::Delay(float seconds) {
    return Custom({}, "", seconds, {});
}

Tween Tween::Call(Action action) {
    return Custom({}, "", 0, [action] {
        action();
        return Apply();
    });
}

Tween& Tween::Eased(TweenEase ease) {
    for (Step& step : m_steps) {
        step.ease = ease;
    }
    return *this;
}

Tween& Tween::Then(const Tween& other) {
    m_lastStart = m_seconds;
    return With(other);
}

Tween& Tween::With(const Tween& other) {
    for (Step step : other.m_steps) {
        step.start += m_lastStart;
        m_seconds = std::max(m_seconds, step.start + step.seconds);
        m_steps.push_back(std::move(step));
    }
    return *this;
}

Tween& Tween::InRealTime() {
    m_realTime = true;
    return *this;
}

TweenHandle Tween::Play() const {
    const auto run = std::make_shared<TweenRun>(TweenRun{*this});
    g_player->Add(run);
    return TweenHandle(run);
}

}  // namespace dralm
