#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClip.h"

namespace dralm {

/// Which other clips give way to one that starts.
enum class ClipStop { SameLayer, All };

/// One clip of a player and how far it has got.
class ClipState : public Tracked {
public:
    /// Limits the clip to this bone or object and what is below it. Several calls add up.
    void AddMixingNode(const std::string& nodeName) { m_mixingNodes.push_back(nodeName); }
    float Length() const { return clip->Length(); }
    WrapMode Mode() const { return wrapMode.value_or(clip->GetWrapMode()); }
    bool IsPlaying() const { return m_playing; }

    std::string name;
    std::shared_ptr<AnimationClip> clip;
    int layer = 0;                     // a higher one covers the lower ones
    std::optional<WrapMode> wrapMode;  // in place of the clip's own
    float time = 0;                    // seconds
    float speed = 1;                   // negative runs backwards

private:
    friend class ClipPlayer;

    std::vector<std::string> m_mixingNodes;
    float m_weight = 0;
    float m_fadeRate = 0;  // weight a second
    int m_run = 0;         // changes whenever it is stopped or rewound
    bool m_playing = false;
    bool m_ended = false;  // its last pose is on show for one frame
};

/// Plays clips by name, without a state machine. When nothing plays, the last pose stays.
class ClipPlayer : public Animated {
public:
    void Describe(Fields& fields) override;

    /// The clip that an empty name stands for; may be null.
    const std::shared_ptr<AnimationClip>& DefaultClip() const { return m_clip; }
    void SetDefaultClip(std::shared_ptr<AnimationClip> clip);
    /// Replaces a clip of the same name.
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name);
    Ref<ClipState> State(std::string_view name);
    /// In the order in which the clips were added.
    std::vector<Ref<ClipState>> States();

    /// Goes on from the state's time. False when there is no such clip.
    bool Play(std::string_view name = "", ClipStop stop = ClipStop::SameLayer);
    bool CrossFade(std::string_view name, float seconds, ClipStop stop = ClipStop::SameLayer);
    /// Stopping also rewinds.
    void Stop(std::string_view name);
    void Stop();
    void Rewind(std::string_view name);
    /// Shows the pose of the playing clips now.
    void Sample();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name);

private:
    void OnActivate() override;
    void OnDeactivate() override;
    bool Advance(float seconds) override;
    void AddClipsTo(Rig& rig) override;
    void CollectBlends(std::vector<ClipBlend>& blends) const override { blends = m_shown; }

    void Prepare();
    bool NoteShown();
    static void Halt(ClipState& state);
    void AdvanceState(ClipState& state, float seconds);

    std::shared_ptr<AnimationClip> m_clip;
    std::vector<std::shared_ptr<AnimationClip>> m_clips;
    bool m_playOnShow = false;

    std::deque<ClipState> m_states;
    std::vector<ClipBlend> m_shown;
    bool m_prepared = false;
};

}  // namespace dralm
