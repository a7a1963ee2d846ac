#pragma once

#include "ui/widgets/TolvarUIBase.h"

namespace dralm {

class ClipPlayer;
class ClipState;

/// Plays the clips of its object's player forwards and backwards, and reports their end.
class TolvarAnimation final : public TolvarUIBase {
public:
    DRALM_MEMBER_ENUM(PlayMode, None, Forward, Backward, Pause, Resume);
    DRALM_MEMBER_ENUM(AnimationState, None, Playing, Finished);

    TolvarAnimation() : TolvarUIBase("TolvarBase - Animation") {}

    /// An empty name stands for the player's default clip.
    void Play(PlayMode mode, std::string clipname = "");
    void PlayForward(const std::string& clip);
    void PlayBackward(const std::string& clip);
    void Pause(const std::string& clip);
    void Resume(const std::string& clip);
    /// Shows the first pose and stops.
    void Rewind(const std::string& clip);
    void PlayNone(const std::string& clip);

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    AnimationState AnimState() const { return m_state; }

    std::vector<std::string> Clips;
    Action OnForwardFinished;
    Action OnBackwardFinished;

private:
    void OnCreate() override;
    void OnFrame() override;
    void AnimationFinished();
    /// Null, with an error, when the player or the clip is missing.
    Ref<ClipState> StateFor(const char* operation, const std::string& clip) const;
    void Run(const char* operation, const std::string& clip, PlayMode direction);

    Ref<ClipPlayer> m_animation;
    PlayMode m_mode = PlayMode::None;
    AnimationState m_state = AnimationState::None;
    float m_pauseTime = 0;
    PlayMode m_lastMode = PlayMode::None;
};

}  // namespace dralm
