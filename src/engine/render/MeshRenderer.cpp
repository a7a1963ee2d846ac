/*
 * Holds what it takes to draw one model and turns the poser's poses into one world matrix for each
 * bone. The poser is called anew for each palette; nothing is cached between calls.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Transform.h"

namespace dralm {

DRALM_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    fields("model", m_model);
    fields("team", m_team);
    fields("tint", m_tint);
    fields("seenThrough", m_seenThrough);
    fields("shadow", m_shadow);
    fields("ground", m_ground);
    fields("_Threshold", m_threshold);
}

Extent MeshRenderer::Bounds() const {
    return m_model ? m_model->bounds.Transformed(GetTransform().WorldMatrix()) : Renderer::Bounds();
}

void MeshRenderer::SetFloat(std::string_view name, float value) {
    if (name == "_Threshold") {
        m_threshold = value;
    }
}

// Needs a model, and a palette with room for all its bones. Entries beyond the last bone are left
// unset.
void MeshRenderer::ComputePalette(std::span<Mat4> palette) const {
    const std::vector<Bone>& bones = m_model->bones;
    const Mat4& world = GetTransform().WorldMatrix();
    if (!m_poser) {
        std::fill_n(palette.begin(), bones.size(), world);
        return;
    }
    std::array<BonePose, Mesh::MostBones> poses;
    m_poser(*m_model, std::span(poses).first(bones.size()));
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& pose = poses[i];
        const Vec3& pivot = bones[i].pivot;
        // This shift keeps the pivot in place but for the offset. With a pivot at height 2 and a
        // scale of 2, it is 2 - 4 = -2, and the scaled pivot at 4 lands on 2 again.
        const Vec3 shift = pivot + pose.offset - pose.rotation * (pose.scale * pivot);
        // The parent's entry is already final, since parents come earlier in the list.
        palette[i] = (bones[i].parent < 0 ? world : palette[bones[i].parent]) *
                     Compose(shift, pose.rotation, pose.scale);
    }
}

Vec3 MeshRenderer::BonePosition(int bone) const {
    // Without a model or such a bone, for instance the -1 of FindBone, the object's own position
    // stands in.
    if (!m_model || bone < 0 || bone >= std::ssize(m_model->bones)) {
        return GetTransform().Position();
    }
    std::array<Mat4, Mesh::MostBones> palette;
    ComputePalette(palette);
    return palette[bone] * Vec4(m_model->bones[bone].pivot, 1);
}

}  // namespace dralm
