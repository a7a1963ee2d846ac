#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/scene/Operations.h"

namespace dralm {

DRALM_ENUM(TweenRepeat, Once, Loop, BackAndForth);

/// A movement of its own object that content describes. Each of `scale`, `turn`, `x`, `y` (from the
/// object's place) and `alpha` (of its CanvasGroup) is a pair [from, to].
///
///     TweenAnimation: {scale: [1, 1.1], seconds: 0.5, repeat: BackAndForth, playOnShow: true}
class TweenAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Validate() override;

    void Restart();
    /// Stops at the beginning.
    void Rewind();
    bool IsPlaying() const { return m_playing; }

    /// Raised after the calls that content wired; never for a tween that repeats.
    Event<> onComplete;

private:
    void OnActivate() override;
    void OnFrame() override;
    void Show(float fraction);

    std::optional<Vec2> m_scale;
    std::optional<Vec2> m_turn;
    std::optional<Vec2> m_alpha;
    Vec2 m_x;
    Vec2 m_y;
    float m_seconds = 0.25f;
    float m_delay = 0;
    TweenEase m_ease = TweenEase::OutQuad;
    TweenRepeat m_repeat = TweenRepeat::Once;
    bool m_playOnShow = false;
    bool m_realTime = true;
    std::vector<WiredCall> m_wiredCalls;

    bool m_playing = false;
    float m_elapsed = 0;
    Vec2 m_offset;
};

}  // namespace dralm
