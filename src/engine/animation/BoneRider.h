#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dralm {

class MeshRenderer;

/// Keeps its object, a child of a model, at the place on a bone where it stands at rest. This makes
/// the model work out its pose in every frame, drawn or not.
class BoneRider final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    std::string m_bone;
    Ref<MeshRenderer> m_model;
    int m_boneIndex = -1;
    Vec3 m_restPosition;
};

}  // namespace dralm
