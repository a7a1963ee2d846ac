#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

namespace dralm {

/// What Animator and ClipPlayer share: a turn in each frame's animation phase, the events of
/// their clips, and a rig. Time and events always run; bones are posed only when they are drawn.
class Animated : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnActivate() override;

    /// Moves the clips on. False when there is no new pose to put on the objects.
    virtual bool Advance(float seconds) = 0;
    virtual void AddClipsTo(Rig& rig) = 0;
    virtual void CollectBlends(std::vector<ClipBlend>& blends) const = 0;

    /// Made when first needed: the pose that the objects have then is their rest pose.
    Rig& GetRig();
    void MoveObjects();

    /// Where in its clip a playback is after so many passes, from 0 to 1.
    static float ClipTime(double progress, WrapMode mode);
    /// Sends the events from `from` up to but not including `to`, both in passes. It stops early
    /// when a receiver makes `run` change, as restarting or stopping the clip does.
    void SendEvents(const AnimationClip& clip, WrapMode mode, double from, double to,
                    const int& run);

private:
    friend class AnimationPhase;

    void Step();
    void SamplePose();
    void PoseBones(const Mesh& mesh, std::span<BonePose> bones);

    bool m_unscaledTime = false;
    bool m_bonesAreObjects = false;

    std::unique_ptr<Rig> m_rig;
    std::vector<ClipBlend> m_blends;
    bool m_scheduled = false;
};

}  // namespace dralm
