/*
 * Plays a clip forwards or backwards on a ClipPlayer and turns its end into a callback. Play marks
 * the widget as playing; OnFrame then polls the player and, once it has stopped, AnimationFinished
 * picks the callback from m_mode. Run, Pause and Resume share m_lastMode and m_pauseTime, so that
 * a paused clip goes on in its old direction from its old time. Clips are looked up through
 * StateFor, which logs an error and returns null when the player or the clip is missing.
 */
#include "ui/widgets/TolvarAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "frame/log/Debugger.h"

namespace dralm {
namespace {

constexpr const char* BrokenClip =
    "[TolvarAnimation] 检查！做东西太随意！Animation都是坏的，clip有问题！";

}  // namespace

DRALM_COMPONENT(TolvarAnimation);

void TolvarAnimation::Play(PlayMode mode, std::string clipname) {
    if (clipname.empty()) {
        if (!m_animation || !m_animation->DefaultClip()) {
            Debugger::LogError(BrokenClip);
            return;
        }
        clipname = m_animation->DefaultClip()->Name();
    }
    // Both are set before the dispatch because a branch may correct them: PlayNone takes m_state
    // back to None, and Resume puts the real direction into m_mode.
    m_mode = mode;
    m_state = AnimationState::Playing;
    switch (mode) {
    case PlayMode::None:
        return PlayNone(clipname);
    case PlayMode::Forward:
        return PlayForward(clipname);
    case PlayMode::Backward:
        return PlayBackward(clipname);
    case PlayMode::Pause:
        return Pause(clipname);
    case PlayMode::Resume:
        return Resume(clipname);
    }
    Debugger::LogError("[TolvarAnimation] 请检查：没选模式，正播还是反播啊，或者不播");
}

// A direct call starts the clip but leaves m_mode and m_state alone; going through Play is what
// arms the callback at the end.
void TolvarAnimation::PlayForward(const std::string& clip) {
    Run("PlayForward", clip, PlayMode::Forward);
}

void TolvarAnimation::PlayBackward(const std::string& clip) {
    Run("PlayBackward", clip, PlayMode::Backward);
}

void TolvarAnimation::Pause(const std::string& clip) {
    if (const Ref<ClipState> state = StateFor("Pause", clip)) {
        // Read before the stop, for Resume to write back.
        m_pauseTime = state->time;
        m_animation->Stop(clip);
    }
}

void TolvarAnimation::Resume(const std::string& clip) {
    if (const Ref<ClipState> state = StateFor("Resume", clip)) {
        // Play has just stored PlayMode::Resume, for which AnimationFinished has no callback, so
        // the direction of the last Run is put back. The speed is not touched and stays as Run
        // left it.
        m_mode = m_lastMode;
        state->time = m_pauseTime;
        m_animation->Play(clip);
    }
}

void TolvarAnimation::Rewind(const std::string& clip) {
    if (StateFor("Rewind", clip)) {
        // Keeps OnFrame from taking the stop below for the end of a clip.
        m_state = AnimationState::None;
        m_animation->Rewind(clip);
        m_animation->Play(clip);
        // The clip is played just long enough for its first pose to be applied.
        m_animation->Sample();
        m_animation->Stop(clip);
    }
}

void TolvarAnimation::PlayNone(const std::string& clip) {
    Rewind(clip);
    m_pauseTime = 0;
}

void TolvarAnimation::OnCreate() {
    if (!Element(m_animation, UIElementType::Animation)) {
        Debugger::LogError("[TolvarAnimation] The animation player is missing!");
        return;
    }
    for (const Ref<ClipState>& state : m_animation->States()) {
        Clips.push_back(state->name);
    }
}

void TolvarAnimation::OnFrame() {
    if (m_state == AnimationState::Playing && !m_animation->IsPlaying()) {
        AnimationFinished();
    }
}

void TolvarAnimation::AnimationFinished() {
    // Set before the callbacks, so that one of them may call Play again without its new Playing
    // state being overwritten.
    m_state = AnimationState::Finished;
    if (m_mode == PlayMode::None) {
        Debugger::LogWarning("[TolvarAnimation]  None状态没有回调！！");
    } else if (m_mode == PlayMode::Forward) {
        OnForwardFinished();
    } else if (m_mode == PlayMode::Backward) {
        OnBackwardFinished();
    }
}

Ref<ClipState> TolvarAnimation::StateFor(const char* operation, const std::string& clip) const {
    if (!m_animation) {
        Debugger::LogError(Format("{0} m_animation is null", operation));
        return {};
    }
    const Ref<ClipState> state = m_animation->State(clip);
    if (!state) {
        Debugger::LogError(BrokenClip);
    }
    return state;
}

void TolvarAnimation::Run(const char* operation, const std::string& clip, PlayMode direction) {
    if (const Ref<ClipState> state = StateFor(operation, clip)) {
        const bool forward = direction == PlayMode::Forward;
        m_lastMode = direction;
        // Backwards, a clip of 2 seconds starts at 2 with speed -1 and runs down to 0.
        state->time = forward ? 0 : state->Length();
        state->speed = forward ? 1 : -1;
        m_animation->Play(clip);
        m_pauseTime = 0;
    }
}

}  // namespace dralm
