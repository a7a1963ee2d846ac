/*
 * Keeps a state for each named clip and turns the playing ones into a list of blends. Play and
 * CrossFade only set flags, weights and fade rates; Advance moves time and weight, and NoteShown
 * then rebuilds the list that CollectBlends hands out. The states are made from the described
 * fields on first use, through Prepare.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

namespace dralm {

DRALM_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields& fields) {
    Animated::Describe(fields);
    fields("m_clip", m_clip);
    fields("m_clips", m_clips);
    fields("m_playOnShow", m_playOnShow);
}

void ClipPlayer::SetDefaultClip(std::shared_ptr<AnimationClip> clip) {
    Prepare();
    m_clip = std::move(clip);
    // A clip that its name already leads to is not added again, since that would halt and rewind
    // its state.
    if (m_clip && GetClip(m_clip->Name()) != m_clip) {
        AddClip(m_clip, m_clip->Name());
    }
}

void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
    Prepare();
    if (!clip) {
        return;
    }
    const auto found = std::ranges::find(m_states, name, &ClipState::name);
    // Growth at the end of a deque leaves the other elements in place, so references to states
    // handed out earlier stay valid.
    ClipState& state = found != m_states.end() ? *found : m_states.emplace_back();
    // The new clip starts from zero and stopped, but a reused state keeps its layer, speed, wrap
    // mode and mixing nodes.
    Halt(state);
    state.name = name;
    state.clip = std::move(clip);
}

std::shared_ptr<AnimationClip> ClipPlayer::GetClip(std::string_view name) {
    const Ref<ClipState> state = State(name);
    return state ? state->clip : nullptr;
}

Ref<ClipState> ClipPlayer::State(std::string_view name) {
    Prepare();
    const auto found = std::ranges::find_if(m_states, [&](const ClipState& state) {
        // An empty name looks for the default clip itself, whatever name it was added under.
        return name.empty() ? state.clip == m_clip : state.name == name;
    });
    return found == m_states.end() ? nullptr : &*found;
}

std::vector<Ref<ClipState>> ClipPlayer::States() {
    Prepare();
    std::vector<Ref<ClipState>> states;
    for (ClipState& state : m_states) {
        states.emplace_back(&state);
    }
    return states;
}

bool ClipPlayer::Play(std::string_view name, ClipStop stop) {
    return CrossFade(name, 0, stop);
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds, ClipStop stop) {
    ClipState* const started = State(name).Get();
    if (!started) {
        return false;
    }
    const bool fades = seconds > 0;
    for (ClipState& other : m_states) {
        if (&other == started || !other.m_playing ||
            (stop == ClipStop::SameLayer && other.layer != started->layer)) {
            continue;
        }
        if (fades) {
            // The fade starts from the present weight: with 0.5 seconds the rate is -2, so a
            // weight of 1 is gone after 0.5 seconds and one of 0.5 after 0.25.
            other.m_fadeRate = -1 / seconds;
        } else {
            Halt(other);
        }
    }
    // The rig skips clips it has no binding for; adding one that it has changes nothing.
    GetRig().Add(started->clip);
    started->m_playing = true;
    started->m_ended = false;
    // A state caught while fading out rises again from the weight it has left, without a jump. A
    // halted one starts at 0.
    started->m_weight = fades ? started->m_weight : 1;
    started->m_fadeRate = fades ? 1 / seconds : 0;
    return true;
}

void ClipPlayer::Stop(std::string_view name) {
    if (const Ref<ClipState> state = State(name)) {
        Halt(*state);
    }
}

void ClipPlayer::Stop() {
    std::ranges::for_each(m_states, &Halt);
}

void ClipPlayer::Rewind(std::string_view name) {
    if (const Ref<ClipState> state = State(name)) {
        state->time = 0;
        state->m_ended = false;
        ++state->m_run;
    }
}

void ClipPlayer::Sample() {
    if (NoteShown()) {
        MoveObjects();
    }
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(m_states, &ClipState::IsPlaying);
}

bool ClipPlayer::IsPlaying(std::string_view name) {
    const Ref<ClipState> state = State(name);
    return state && state->IsPlaying();
}

void ClipPlayer::OnActivate() {
    Animated::OnActivate();
    if (m_playOnShow && Play()) {
        // Shows the first pose at once, before the first Advance.
        Sample();
    }
}

void ClipPlayer::OnDeactivate() {
    Stop();
}

bool ClipPlayer::Advance(float seconds) {
    // By index: the receiver of an event may add clips.
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        if (m_states[i].m_playing) {
            AdvanceState(m_states[i], seconds);
        }
    }
    return NoteShown();
}

void ClipPlayer::AdvanceState(ClipState& state, float seconds) {
    state.m_weight = Clamp01(state.m_weight + state.m_fadeRate * seconds);
    // The end noted in the previous call is acted on only now, so the last pose has been shown for
    // one frame before the state is halted.
    if (state.m_ended || (state.m_fadeRate < 0 && state.m_weight == 0)) {
        Halt(state);
        return;
    }
    const WrapMode mode = state.Mode();
    // Progress is counted in passes: for a clip of 2 seconds, going from 1.9 to 2.1 gives 0.95 and
    // 1.05, which ends a clip that plays once. Landing exactly on 1 does not end it yet.
    const double before = state.time / state.Length();
    state.time += seconds * state.speed;
    const double after = state.time / state.Length();
    state.m_ended = mode == WrapMode::Once && (state.speed < 0 ? after < 0 : after > 1);
    // A clip that is fading out still moves but sends no more events.
    if (state.m_fadeRate >= 0) {
        const std::shared_ptr<AnimationClip> clip = state.clip;  // a receiver may replace it
        SendEvents(*clip, mode, before, after, state.m_run);
    }
}

void ClipPlayer::AddClipsTo(Rig& rig) {
    Prepare();
    for (const ClipState& state : m_states) {
        rig.Add(state.clip);
    }
}

void ClipPlayer::Prepare() {
    // The flag is set before the work, because AddClip and SetDefaultClip call Prepare themselves
    // and would recurse without end.
    if (std::exchange(m_prepared, true)) {
        return;
    }
    for (const auto& clip : m_clips) {
        AddClip(clip, clip ? clip->Name() : "");
    }
    SetDefaultClip(m_clip);
}

bool ClipPlayer::NoteShown() {
    // The old list stays when nothing plays.
    if (!IsPlaying()) {
        return false;
    }
    m_shown.clear();
    for (const ClipState& state : m_states) {
        if (state.m_playing) {
            m_shown.push_back({state.clip.get(),
                               ClipTime(state.time / state.Length(), state.Mode()), state.m_weight,
                               state.layer, &state.m_mixingNodes});
        }
    }
    // The rig takes each layer as one unbroken run, so the list must be ordered by layer. Being
    // stable, the sort keeps the order of adding within a layer.
    std::ranges::stable_sort(m_shown, {}, &ClipBlend::layer);
    return true;
}

void ClipPlayer::Halt(ClipState& state) {
    state.time = 0;
    state.m_weight = 0;
    state.m_playing = false;
    state.m_ended = false;
    ++state.m_run;
}

}  // namespace dralm
