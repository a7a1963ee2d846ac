#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/core/OrderedMap.h"

namespace dralm {

class AnimatorController;

/// What a layer of an animator is showing.
struct AnimatorStateInfo {
    bool IsName(std::string_view other) const { return name == other; }

    std::string_view name;
    float length = 0;    // seconds for one pass at the present speed
    float progress = 0;  // passes made so far
};

/// Runs a controller: a state machine of clips for each layer. A state is the current one from the
/// moment it is entered, also while the one before it still fades out, and only the current one
/// sends events. Hiding the object resets the states, booleans and triggers; floats stay.
///
/// Names that the controller does not have are ignored.
class Animator : public Animated {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    /// Enters the state in every layer that has one of that name, with the state's own fade. A
    /// state that is current starts over, unless it loops.
    void Play(std::string_view state) { Start(state, std::nullopt); }
    void CrossFade(std::string_view state, float seconds) { Start(state, seconds); }

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// A trigger stays set, as GetBool shows, until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    int LayerCount() const;
    /// -1 when there is none of that name.
    int GetLayerIndex(std::string_view name) const;
    /// Nameless for a layer that does not exist.
    AnimatorStateInfo CurrentState(int layer);

private:
    struct Playback {
        int state = 0;
        const AnimationClip* clip = nullptr;
        double progress = 0;  // in passes
    };
    struct Layer {
        Playback current;
        Playback fading;
        float fadeSeconds = 0;
        float fadeLeft = 0;
        int run = 0;  // changes whenever a state is entered
    };

    void OnDeactivate() override;
    bool Advance(float seconds) override;
    void AddClipsTo(Rig& rig) override;
    void CollectBlends(std::vector<ClipBlend>& blends) const override;

    void Prepare();
    void Start(std::string_view state, std::optional<float> fadeSeconds);
    void Enter(int layer, int state, std::optional<float> fadeSeconds);
    void TakeTransition(int layer);
    const std::shared_ptr<AnimationClip>& ClipOf(int layer, int state) const;
    float PassesPerSecond(int layer, const Playback& playback) const;

    std::shared_ptr<AnimatorController> m_controller;
    /// By the name of a state, what this animator plays in place of the controller's clip.
    OrderedMap<std::string, std::shared_ptr<AnimationClip>> m_clips;

    // Both are empty until first needed: others may call before this component's creation hook.
    std::vector<Layer> m_layers;
    std::vector<float> m_values;
};

}  // namespace dralm
