/*
 * Lays a family's stored bone offsets over a model once its clips have posed it. ImportBoneFile
 * loads the offsets and finds their nodes, InitMixingAnimation sets the layers and the default
 * clip's name, and PlayDefaultAnimation starts that clip, so they are called in this order. After
 * a successful import the late hook applies the offsets to new poses.
 */
#include "frame/editing/petbone.h"

#include "frame/editing/AnimationPlayer.h"
#include "frame/editing/BoneFile.h"
#include "frame/editing/ClipNames.h"
#include "frame/log/Debugger.h"
#include "frame/utilities/TransformHelper.h"

namespace dralm {

DRALM_COMPONENT(petbone);

namespace {

void LimitToPart(ClipState& state, const SceneObject& model) {
    const auto has = [&](const std::string& node) {
        return static_cast<bool>(TransformHelper::FindChildWithName(&model.GetTransform(), node));
    };
    std::string part = ClipNames::PartOf(state.name);
    // "Node_Eye_Wink" gives "Node_Eye"; a model without that node has its eye clips limited to
    // "Node_Face". If that is missing too, the clip gets no mixing node and a warning is logged.
    if (part == "Node_Eye" && !has(part)) {
        part = "Node_Face";
    }
    if (has(part)) {
        state.AddMixingNode(part);
    } else {
        Debugger::LogWarning("Node {0} is not exist!", part);
    }
}

}  // namespace

bool petbone::ImportBoneFile(const std::string& name, Ref<SceneObject> model) {
    m_model = model;
    const std::string resourceName = BoneFile::NameOf(name);
    if (!BoneFile::Import(resourceName, Object(), m_bones, &Debugger::Log)) {
        Debugger::LogError("model name:{0} can not find petbone at path:{1}", model->Name(),
                           resourceName);
        return false;
    }
    for (const auto& [boneName, bone] : m_bones) {
        // A bone whose node is not found stays in the map as null, and OnLateFrame skips it.
        m_bone_gos[boneName] = TransformHelper::FindChildWithName(&GetTransform(), boneName);
    }
    ready = true;
    return true;
}

void petbone::InitMixingAnimation() {
    for (const Ref<ClipState>& state : m_model->GetComponent<ClipPlayer>()->States()) {
        // The body test comes first, so a name with both marks counts as a body clip.
        if (ClipNames::MovesBody(state->name)) {
            state->layer = ClipNames::BodyLayer;
            // Any body clip sets this name, so the clip itself may still be missing;
            // PlayDefaultAnimation checks for it and logs an error.
            m_default_root = "Root_NormalRest";
        } else if (ClipNames::MovesPart(state->name)) {
            state->layer = ClipNames::PartLayer;
            LimitToPart(*state, *m_model);
        }
    }
}

void petbone::PlayDefaultAnimation() const {
    if (m_default_root.empty()) {
        return;
    }
    const Ref<ClipPlayer> player = m_model->GetComponent<ClipPlayer>();
    AnimationPlayer::LoadAndPlay(*player, m_default_root);
    if (const auto clip = AnimationPlayer::GetClip(*player, m_default_root)) {
        clip->SetWrapMode(WrapMode::Loop);
    } else {
        Debugger::LogError("[zaph] no ani {0} on model {1}", m_default_root, m_model->Name());
    }
}

void petbone::OnLateFrame() {
    // ready is tested first, so the counter takes no pose before the bones are loaded.
    if (!ready || !m_counter.TakeNewPose(GetComponent<ClipPlayer>())) {
        return;
    }
    for (const auto& [name, node] : m_bone_gos) {
        if (node) {
            m_bones.At(name).ApplyTo(*node);
        }
    }
}

}  // namespace dralm
