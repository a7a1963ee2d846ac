/*
 * Plays the states of a controller, layer by layer. Each layer has a current playback and one that
 * it fades from, and all layers share one list of parameter values. Every frame Advance takes at
 * most one transition per layer, moves both playbacks on and sends the events of the current one;
 * CollectBlends later turns the playbacks into weighted clips for the rig. Changes of state go
 * through Enter, whether they come from a transition, from Start or from a reset. Layers and
 * values exist only after Prepare, so methods that need them call it first.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimatorController.h"

namespace dralm {

DRALM_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    Animated::Describe(fields);
    fields("m_controller", m_controller);
    fields("m_clips", m_clips);
}

void Animator::Validate() {
    if (!m_controller) {
        throw std::runtime_error("an Animator needs m_controller");
    }
    for (const auto& entry : m_clips) {
        // It is enough that one layer has a state of that name.
        if (std::ranges::none_of(m_controller->Layers(), [&](const auto& layer) {
                return layer.FindState(entry.first) >= 0;
            })) {
            throw std::runtime_error("the controller has no state \"" + entry.first + "\"");
        }
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    // Creates the values if need be, so a parameter can be set before the first frame. Unknown
    // names are ignored.
    Prepare();
    const int index = m_controller ? m_controller->FindParameter(name) : -1;
    if (index >= 0) {
        m_values[index] = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const int index = m_controller ? m_controller->FindParameter(name) : -1;
    if (index < 0) {
        return 0;
    }
    // Being const, this cannot call Prepare, so until then it answers with the controller's
    // initial value.
    return m_values.empty() ? m_controller->Parameters()[index].initial : m_values[index];
}

int Animator::LayerCount() const {
    return m_controller ? static_cast<int>(m_controller->Layers().size()) : 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (m_controller->Layers()[layer].name == name) {
            return layer;
        }
    }
    return -1;
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    if (layer < 0 || layer >= LayerCount()) {
        return {};
    }
    Prepare();
    const Playback& current = m_layers[layer].current;
    const float rate = PassesPerSecond(layer, current);
    // The length is in seconds at the present speed: a 2 second clip at speed 0.5 makes 0.25
    // passes a second and reports 4. A state that has no clip or stands still reports 0.
    return {m_controller->Layers()[layer].states[current.state].name, rate > 0 ? 1 / rate : 0,
            static_cast<float>(current.progress)};
}

void Animator::OnDeactivate() {
    Prepare();
    for (int layer = 0; layer < LayerCount(); ++layer) {
        // Every layer returns to its first state without a fade. Entering also changes the layer's
        // run, which stops SendEvents if one of its receivers switched the object off.
        Enter(layer, 0, 0.0f);
    }
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        // Float parameters keep what was set; the other kinds go to 0, not to their initial value.
        if (m_controller->Parameters()[i].kind != AnimatorController::ParameterKind::Float) {
            m_values[i] = 0;
        }
    }
}

bool Animator::Advance(float seconds) {
    Prepare();
    // Receivers of events can switch the object off, and the remaining layers are then left alone.
    for (int index = 0; index < LayerCount() && IsRunning(); ++index) {
        // Comes before the progress is moved, so a newly entered state already advances in this
        // frame.
        TakeTransition(index);
        Layer& layer = m_layers[index];
        // The state being left keeps moving while it fades but sends no more events. The time left
        // may drop below zero, which counts as no fade.
        if (layer.fadeLeft > 0) {
            layer.fadeLeft -= seconds;
            layer.fading.progress += seconds * PassesPerSecond(index, layer.fading);
        }
        const double before = layer.current.progress;
        // Stored before the events go out, so that a receiver that starts another state does not
        // have its progress overwritten afterwards.
        layer.current.progress += seconds * PassesPerSecond(index, layer.current);
        if (const AnimationClip* clip = layer.current.clip) {
            SendEvents(*clip, clip->GetWrapMode(), before, layer.current.progress, layer.run);
        }
    }
    return true;
}

void Animator::AddClipsTo(Rig& rig) {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        for (int state = 0; state < std::ssize(m_controller->Layers()[layer].states); ++state) {
            // Takes the replacement from m_clips where there is one, so the rig knows the same
            // clips that Enter will play.
            if (const auto& clip = ClipOf(layer, state)) {
                rig.Add(clip);
            }
        }
    }
}

void Animator::CollectBlends(std::vector<ClipBlend>& blends) const {
    for (int index = 0; index < std::ssize(m_layers); ++index) {
        const auto add = [&](const Playback& playback, float weight) {
            if (playback.clip && weight > 0) {
                blends.push_back({playback.clip,
                                  ClipTime(playback.progress, playback.clip->GetWrapMode()), weight,
                                  index, &m_controller->Layers()[index].mask});
            }
        };
        const Layer& layer = m_layers[index];
        // A time left above zero implies a fade length above zero, so the division holds. With 0.1
        // of 0.3 seconds left, the old state weighs a third and the new one two thirds.
        const float left = layer.fadeLeft > 0 ? layer.fadeLeft / layer.fadeSeconds : 0;
        add(layer.fading, left);
        add(layer.current, 1 - left);
    }
}

void Animator::Prepare() {
    // Filled layers mark the work as done, so later calls cost little and do not reset anything.
    if (!m_layers.empty() || LayerCount() == 0) {
        return;
    }
    for (const auto& parameter : m_controller->Parameters()) {
        m_values.push_back(parameter.initial);
    }
    m_layers.resize(m_controller->Layers().size());
    for (int layer = 0; layer < LayerCount(); ++layer) {
        Enter(layer, 0, 0.0f);
    }
}

void Animator::Start(std::string_view name, std::optional<float> fadeSeconds) {
    Prepare();
    // The name is looked up in every layer; those without such a state carry on as they are.
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const int state = m_controller->Layers()[layer].FindState(name);
        const Playback& current = m_layers[layer].current;
        // Starting a state that is already current leaves it running if it loops or has no clip.
        // With any other wrap mode it begins again.
        const bool goesOn = state == current.state &&
                            (!current.clip || current.clip->GetWrapMode() == WrapMode::Loop);
        if (state >= 0 && !goesOn) {
            Enter(layer, state, fadeSeconds);
        }
    }
}

void Animator::Enter(int index, int state, std::optional<float> fadeSeconds) {
    Layer& layer = m_layers[index];
    // Of two states in mid-fade, the one that shows more is the one to fade from.
    if (layer.fadeLeft <= layer.fadeSeconds / 2) {
        // With 0.2 of 0.3 seconds left, the old state still shows two thirds and remains the one
        // to fade from; with 0.1 left, the current one takes its place. This has to happen before
        // current is replaced.
        layer.fading = layer.current;
    }
    layer.current = {state, ClipOf(index, state).get()};
    // Without a given fade, the one set on the entered state applies.
    layer.fadeSeconds = fadeSeconds.value_or(m_controller->Layers()[index].states[state].fade);
    layer.fadeLeft = layer.fadeSeconds;
    // Tells a SendEvents under way in this layer that its clip was left or restarted.
    ++layer.run;
}

void Animator::TakeTransition(int layer) {
    const Playback& current = m_layers[layer].current;
    // The first way that is not barred wins, so the order in the controller is their priority.
    for (const auto& way : m_controller->Layers()[layer].states[current.state].transitions) {
        // The "when" value must not be 0, the "unless" value must be 0, and the progress must have
        // gone beyond the exit. An exit of 1 thus waits for a full pass; a state without a clip
        // has no progress to wait for.
        const bool barred = (way.whenIndex >= 0 && m_values[way.whenIndex] == 0) ||
                            (way.unlessIndex >= 0 && m_values[way.unlessIndex] != 0) ||
                            (way.exit && current.clip && current.progress <= *way.exit);
        const bool triggered =
            way.whenIndex >= 0 && m_controller->Parameters()[way.whenIndex].kind ==
                                      AnimatorController::ParameterKind::Trigger;
        // A condition that stays true would otherwise restart its state in every frame.
        if (barred || (way.toIndex == current.state && !triggered)) {
            continue;
        }
        if (triggered) {
            // A trigger is good for one transition. Layers share the values, so a later layer does
            // not find it set by the same call.
            m_values[way.whenIndex] = 0;
        }
        Enter(layer, way.toIndex, way.fade);
        return;
    }
}

const std::shared_ptr<AnimationClip>& Animator::ClipOf(int layer, int index) const {
    const AnimatorController::State& state = m_controller->Layers()[layer].states[index];
    // A replacement applies only where the controller's state has a clip of its own.
    const auto* own = state.clip ? m_clips.Find(state.name) : nullptr;
    return own ? *own : state.clip;
}

float Animator::PassesPerSecond(int layer, const Playback& playback) const {
    if (!playback.clip) {
        return 0;
    }
    const int speed = m_controller->Layers()[layer].states[playback.state].speedIndex;
    // Without a speed parameter the speed is 1, and a negative one counts as 0, so clips do not
    // run backwards here. Speed 2 on a clip of 0.5 seconds gives 4 passes a second.
    return (speed >= 0 ? std::max(0.0f, m_values[speed]) : 1) / playback.clip->Length();
}

}  // namespace dralm
