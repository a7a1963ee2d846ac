#pragma once

#include "frame/editing/BoneData.h"

namespace dralm {

/// Lays its family's bone file over the animations of a model in play. The model's ClipPlayer,
/// which also runs off-screen, needs `m_bonesAreObjects`.
class petbone final : public Component {
public:
    /// `name` is the model's resource path. False, with an error in the log, when its family has
    /// no file; throws for a malformed one.
    bool ImportBoneFile(const std::string& name, Ref<SceneObject> model);
    /// Puts the model's body clips and part clips on their layers.
    void InitMixingAnimation();
    void PlayDefaultAnimation() const;

    bool ready = false;

private:
    void OnLateFrame() override;

    BoneList m_bones;
    OrderedMap<std::string, Ref<Transform>> m_bone_gos;
    std::string m_default_root;
    Ref<SceneObject> m_model;
    PoseCounter m_counter;
};

}  // namespace dralm
