#include "engine/animation/TweenAnimation.h"

#include <cmath>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Rect.h"
#include "engine/core/Time.h"

namespace dralm {

DRALM_COMPONENT(TweenAnimation);

void TweenAnimation::Describe(Fields& fields) {
    fields("scale", m_scale);
    fields("turn", m_turn);
    fields("alpha", m_alpha);
    fields("x", m_x);
    fields("y", m_y);
    fields("seconds", m_seconds);
    fields("delay", m_delay);
    fields("ease", m_ease);
    fields("repeat", m_repeat);
    fields("playOnShow", m_playOnShow);
    fields("realTime", m_realTime);
    fields("onComplete", m_wiredCalls);
}

void TweenAnimation::Expose(Operations& operations) {
    operations("Restart", this, &TweenAnimation::Restart);
}

void TweenAnimation::Validate() {
    if (m_seconds <= 0) {
        throw std::runtime_error("a tween must take some time");
    }
    if (m_alpha && !GetComponent<CanvasGroup>()) {
        throw std::runtime_error("a tween of alpha needs a CanvasGroup");
    }
    std::ranges::for_each(m_wiredCalls, &WiredCall::Validate);
}

void TweenAnimation::Restart() {
    Rewind();
    m_playing = true;
}

void TweenAnimation::Rewind() {
    m_playing = false;
    m_elapsed = 0;
    Show(0);
}

void TweenAnimation::OnActivate() {
    if (m_playOnShow) {
        Restart();
    }
}

void TweenAnimation::OnFrame() {
    if (!m_playing) {
        return;
    }
    m_elapsed += m_realTime ? Time::UnscaledDelta() : Time::Delta();
    const float passes = std::max(m_elapsed - m_delay, 0.0f) / m_seconds;
    if (m_repeat == TweenRepeat::Loop) {
        Show(std::fmod(passes, 1.0f));
    } else if (m_repeat == TweenRepeat::BackAndForth) {
        Show(1 - std::abs(std::fmod(passes, 2.0f) - 1));
    } else {
        Show(Clamp01(passes));
        if (passes >= 1) {
            m_playing = false;
            std::ranges::for_each(m_wiredCalls, &WiredCall::Invoke);
            onComplete.Raise();
        }
    }
}

void TweenAnimation::Show(float fraction) {
    const float eased = ApplyEase(m_ease, fraction);
    const auto between = [&](Vec2 ends) { return ends[0] * (1 - eased) + ends[1] * eased; };
    Transform& transform = GetTransform();
    if (m_scale) {
        transform.SetLocalScale(Vec3(between(*m_scale)));
    }
    if (m_turn) {
        transform.SetLocalEuler({0, 0, between(*m_turn)});
    }
    if (m_alpha) {
        GetComponent<CanvasGroup>()->SetAlpha(between(*m_alpha));
    }
    const Vec2 offset(between(m_x), between(m_y));
    if (const Vec2 step = offset - std::exchange(m_offset, offset); step != Vec2()) {
        if (const Ref<Rect> rect = GetComponent<Rect>()) {
            rect->SetAnchoredPosition(rect->AnchoredPosition() + step);
        } else {
            transform.SetLocalPosition(transform.LocalPosition() + Vec3(step, 0));
        }
    }
}

}  // namespace dralm
