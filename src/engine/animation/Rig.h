#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

namespace dralm {

struct BonePose;
struct Mesh;

/// The share of one clip in a pose. A list of them is ordered by layer.
struct ClipBlend {
    const AnimationClip* clip = nullptr;
    float time = 0;  // a fraction of the clip's length
    float weight = 1;
    int layer = 0;
    /// Names of nodes; when there are any, only they and what is below them move.
    const std::vector<std::string>* mask = nullptr;
};

/// The nodes that clips move on one object: the bones of its mesh, which are only numbers, and the
/// scene objects that its clips name.
class Rig {
public:
    /// With `bonesAreObjects` each bone gets a scene object, and the mesh follows those.
    Rig(SceneObject& root, const Mesh* mesh, bool bonesAreObjects);

    /// Finds the nodes of a clip's tracks. A track whose node does not exist is left out.
    void Add(const std::shared_ptr<AnimationClip>& clip);
    bool MovesObjects() const { return m_movesObjects; }

    /// Works out the pose that the following operations hand on.
    void Sample(std::span<const ClipBlend> blends);
    void MoveObjects() const;
    void PoseBones(std::span<BonePose> bones) const;

private:
    enum Channel { Position = 1, Rotation = 2, Scale = 4, Alpha = 8 };

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1, 1, 1};
        float alpha = 1;
    };
    struct Node {
        std::string name;
        int parent = -1;  // of a bone
        Ref<SceneObject> object;
        int channels = 0;  // those that clips may write on the object
        Pose rest;
        Pose offset;  // from the rest pose
        Pose mixed;   // of the layer that is being sampled
        float mixedWeight = 0;
    };
    struct Binding {
        std::shared_ptr<AnimationClip> clip;
        std::vector<int> nodes;  // one for each track, or -1
    };

    void MakeObjectOf(Node& bone);
    int FindNode(const std::string& name);
    bool IsInMask(int node, const std::vector<std::string>& mask) const;
    void SampleLayer(std::span<const ClipBlend> blends);
    static Pose PoseAt(const ClipTrack& track, float time, Pose below);
    static Pose Mix(const Pose& from, const Pose& to, float fraction);

    SceneObject& m_root;
    std::vector<Node> m_nodes;  // the bones come first
    std::size_t m_boneCount = 0;
    std::vector<Binding> m_bindings;
    bool m_movesObjects = false;
};

}  // namespace dralm
