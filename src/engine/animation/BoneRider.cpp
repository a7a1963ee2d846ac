/*
 * Carries an object along with one bone of its parent's mesh, by applying the bone's matrix to the
 * resting place in each late frame. Only the position is written.
 */
#include "engine/animation/BoneRider.h"

#include <array>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace dralm {

DRALM_COMPONENT(BoneRider);

void BoneRider::Describe(Fields& fields) {
    fields("m_bone", m_bone);
}

void BoneRider::Validate() {
    OnCreate();
    if (m_boneIndex < 0) {
        throw std::runtime_error("the parent has no model with a bone \"" + m_bone + "\"");
    }
}

void BoneRider::OnCreate() {
    const Ref<SceneObject> parent = Object().Parent();
    m_model = parent ? parent->GetComponent<MeshRenderer>() : nullptr;
    m_boneIndex = m_model && m_model->Model() ? m_model->Model()->FindBone(m_bone) : -1;
    // Read before a late frame moves the object: the matrix applies to this place, not to the last
    // result.
    m_restPosition = GetTransform().LocalPosition();
}

void BoneRider::OnLateFrame() {
    if (m_boneIndex < 0 || !m_model) {
        return;
    }
    std::array<Mat4, Mesh::MostBones> palette;
    m_model->ComputePalette(palette);
    GetTransform().SetPosition(palette[m_boneIndex] * Vec4(m_restPosition, 1));
}

}  // namespace dralm
