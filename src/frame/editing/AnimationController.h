#pragma once

#include <array>

#include "engine/animation/ClipPlayer.h"

namespace dralm {

/// The animation previewer: plays one of a model's body clips together with one of its part clips.
class AnimationController final : public Component {
public:
    using States = std::vector<Ref<ClipState>>;

    Ref<SceneObject> SelectionModel() const { return m_selection_model; }
    /// Ignores a missing model. The lists stay as they are until SetAnimationList.
    void SetSelectionModel(Ref<SceneObject> model);

    const States& RootAnimations() const { return m_animation_root.states; }
    void SetRootAnimations(States states) { m_animation_root.states = std::move(states); }
    const States& NodeAnimations() const { return m_animation_node.states; }
    void SetNodeAnimations(States states) { m_animation_node.states = std::move(states); }
    int RootSelectedIndex() const { return m_animation_root.index; }
    void SetRootSelectedIndex(int index) { m_animation_root.index = index; }
    int NodeSelectedIndex() const { return m_animation_node.index; }
    void SetNodeSelectedIndex(int index) { m_animation_node.index = index; }
    bool AnimLoop() const { return m_is_anim_loop; }
    void SetAnimLoop(bool loops) { m_is_anim_loop = loops; }

    /// Gives the model every clip of the game's resources.
    static void LoadAniLst(Ref<SceneObject> pet);
    /// Fills both lists anew, and puts the model's clips on their layers.
    void SetAnimationList();
    void SetAnimationLoop();
    void PlayAnimation();
    /// Stops the picked clips and returns to the defaults.
    void StopAnimation();
    void PlayDefaultAnimation();

private:
    /// The clips of one kind.
    struct ClipList {
        void Add(Ref<ClipState> state);
        /// Empty when the index is outside the list.
        Ref<ClipState> Picked() const;

        std::string defaultName;
        States states{};
        int index = 0;
        int defaultIndex = 0;
    };

    std::array<ClipList*, 2> Lists() { return {&m_animation_root, &m_animation_node}; }
    /// Empty, with a line in the log, when the model has none.
    Ref<ClipPlayer> FindPlayer() const;

    Ref<SceneObject> m_selection_model;
    ClipList m_animation_root{"Root_Stay"};
    ClipList m_animation_node{"Node_Eye_Wink"};
    bool m_is_anim_loop = true;
};

}  // namespace dralm
