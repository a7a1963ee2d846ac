/*
 * Mixes weighted clips into one pose and hands it to scene objects or to the bones of a mesh. Add
 * ties a clip's tracks to nodes by name and must come before sampling, since a clip without a
 * binding is skipped. Sample then builds each node's offset from rest, layer upon layer.
 * MoveObjects writes the offsets to the objects; PoseBones reads bones that have objects back from
 * them, so it must follow MoveObjects to show the new pose.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace dralm {

Rig::Rig(SceneObject& root, const Mesh* mesh, bool bonesAreObjects) : m_root(root) {
    m_boneCount = mesh ? mesh->bones.size() : 0;
    for (std::size_t i = 0; i < m_boneCount; ++i) {
        const Bone& bone = mesh->bones[i];
        Node& node = m_nodes.emplace_back();
        node.name = bone.name;
        node.parent = bone.parent;
        // Pivots share one space, while a rest position is relative to the parent: a pivot at
        // height 1.5 under a parent at 1 rests at 0.5.
        node.rest.position =
            bone.pivot - (bone.parent >= 0 ? mesh->bones[bone.parent].pivot : Vec3());
        if (bonesAreObjects) {
            MakeObjectOf(node);
        }
    }
}

void Rig::Add(const std::shared_ptr<AnimationClip>& clip) {
    if (std::ranges::find(m_bindings, clip, &Binding::clip) != m_bindings.end()) {
        return;
    }
    Binding& binding = m_bindings.emplace_back();
    binding.clip = clip;
    for (const ClipTrack& track : clip->Tracks()) {
        // Tracks without a node keep their place as -1, because SampleLayer pairs nodes and tracks
        // by the same index.
        const int index = binding.nodes.emplace_back(FindNode(track.target));
        if (index >= 0) {
            // Channels add up over the clips. Once one is set, MoveObjects writes it each time,
            // which takes the object back to rest when no sampled clip moves it.
            m_nodes[index].channels |= (track.position ? Position : 0) |
                                       (track.rotation ? Rotation : 0) | (track.scale ? Scale : 0) |
                                       (track.alpha ? Alpha : 0);
        }
    }
}

void Rig::Sample(std::span<const ClipBlend> blends) {
    for (Node& node : m_nodes) {
        node.offset = {};
    }
    for (auto first = blends.begin(); first != blends.end();) {
        // Finds the end of the run of equal layers: layers 0, 0, 2 are sampled as two blends and
        // then one. This relies on the list being ordered.
        const auto end = std::ranges::upper_bound(blends, first->layer, {}, &ClipBlend::layer);
        SampleLayer({first, end});
        first = end;
    }
}

void Rig::MoveObjects() const {
    for (const Node& node : m_nodes) {
        if (!node.object) {
            continue;
        }
        Transform& transform = node.object->GetTransform();
        if (node.channels & Position) {
            transform.SetLocalPosition(node.rest.position + node.offset.position);
        }
        if (node.channels & Rotation) {
            transform.SetLocalRotation(node.rest.rotation * node.offset.rotation);
        }
        if (node.channels & Scale) {
            transform.SetLocalScale(node.rest.scale * node.offset.scale);
        }
        if (node.channels & Alpha) {
            // Alpha has no rest value: the sampled one replaces what the group had.
            node.object->GetOrAddComponent<CanvasGroup>()->SetAlpha(node.offset.alpha);
        }
    }
}

void Rig::PoseBones(std::span<BonePose> bones) const {
    for (std::size_t i = 0; i < std::min(bones.size(), m_boneCount); ++i) {
        const Node& node = m_nodes[i];
        if (node.object) {
            const Transform& transform = node.object->GetTransform();
            // Reading the transform lets changes made to the object after MoveObjects reach the
            // mesh. Only the position needs its rest taken off, as a bone's rest sets nothing
            // else.
            bones[i] = {transform.LocalPosition() - node.rest.position, transform.LocalRotation(),
                        transform.LocalScale()};
        } else {
            bones[i] = {node.offset.position, node.offset.rotation, node.offset.scale};
        }
    }
}

void Rig::MakeObjectOf(Node& bone) {
    // The parent's object must exist by now, so the mesh has to list parents before their
    // children.
    const Ref<SceneObject> parent = bone.parent >= 0 ? m_nodes[bone.parent].object : &m_root;
    bone.object = parent->Find(bone.name);  // a copy of an animated object has them already
    if (!bone.object) {
        bone.object = SceneObject::Create(bone.name, parent);
        bone.object->GetTransform().SetLocalPosition(bone.rest.position);
    }
    // The whole pose is written anew, so that what others add on top does not pile up.
    bone.channels = Position | Rotation | Scale;
    m_movesObjects = true;
}

int Rig::FindNode(const std::string& name) {
    // Bones were entered first, so a bone wins over a scene object of the same name.
    const auto found = std::ranges::find(m_nodes, name, &Node::name);
    if (found != m_nodes.end()) {
        return static_cast<int>(found - m_nodes.begin());
    }
    const Ref<SceneObject> object = name == "." ? &m_root : m_root.FindDescendant(name);
    if (!object) {
        return -1;
    }
    const Transform& transform = object->GetTransform();
    Node& node = m_nodes.emplace_back();
    node.name = name;
    node.object = object;
    // What the object looks like when a clip first names it becomes its rest pose, on which
    // offsets are applied from then on.
    node.rest = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    m_movesObjects = true;
    return static_cast<int>(m_nodes.size()) - 1;
}

bool Rig::IsInMask(int index, const std::vector<std::string>& mask) const {
    const auto listed = [&](const std::string& name) {
        return std::ranges::find(mask, name) != mask.end();
    };
    // Climbs through the scene first; the second loop climbs the bones' own parents, which is the
    // only way up for bones without objects.
    for (Ref<SceneObject> object = m_nodes[index].object; object; object = object->Parent()) {
        if (listed(object->Name())) {
            return true;
        }
    }
    for (; index >= 0; index = m_nodes[index].parent) {
        if (listed(m_nodes[index].name)) {
            return true;
        }
    }
    return mask.empty();
}

void Rig::SampleLayer(std::span<const ClipBlend> blends) {
    for (const ClipBlend& blend : blends) {
        const auto binding = std::ranges::find(
            m_bindings, blend.clip, [](const Binding& other) { return other.clip.get(); });
        // A weight of zero must not get through, as the first blend of a node would then divide by
        // zero.
        if (binding == m_bindings.end() || blend.weight <= 0) {
            continue;
        }
        for (std::size_t i = 0; i < binding->nodes.size(); ++i) {
            const int index = binding->nodes[i];
            if (index < 0 || (blend.mask && !IsInMask(index, *blend.mask))) {
                continue;
            }
            Node& node = m_nodes[index];
            // Channels that the track lacks take the value from the layers below, so mixing this
            // pose in leaves them neutral.
            const Pose pose = PoseAt(blend.clip->Tracks()[i], blend.time, node.offset);
            node.mixedWeight += blend.weight;
            // Keeps a running weighted mean: weights 0.6 and 0.2 give fractions 1 and 0.2 / 0.8 =
            // 0.25. The first fraction is 1, so nothing left from an earlier layer survives.
            node.mixed = Mix(node.mixed, pose, blend.weight / node.mixedWeight);
        }
    }
    // Whatever share the layer's clips leave is that of the layers below.
    for (Node& node : m_nodes) {
        if (node.mixedWeight > 0) {
            // With a total of 0.8, a fifth of the lower layers still shows. The total is reset
            // here for the next layer.
            node.offset = Mix(node.offset, node.mixed, std::exchange(node.mixedWeight, 0.0f));
        }
    }
}

Rig::Pose Rig::PoseAt(const ClipTrack& track, float time, Pose below) {
    return {track.position ? track.position.At(time) : below.position,
            track.rotation ? FromEuler(track.rotation.At(time)) : below.rotation,
            track.scale ? track.scale.At(time) : below.scale,
            track.alpha ? track.alpha.At(time).x : below.alpha};
}

Rig::Pose Rig::Mix(const Pose& from, const Pose& to, float fraction) {
    // Weights that add up to more than 1 stop at the target and do not overshoot it.
    if (fraction >= 1) {
        return to;
    }
    return {Lerp(from.position, to.position, fraction), Slerp(from.rotation, to.rotation, fraction),
            Lerp(from.scale, to.scale, fraction), Lerp(from.alpha, to.alpha, fraction)};
}

}  // namespace dralm
