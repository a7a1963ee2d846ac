#include "frame/editing/BoneData.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"

namespace dralm {

void BoneData::ApplyTo(Transform& bone) const {
    bone.SetLocalPosition(bone.LocalPosition() + Vec3(position_x, position_y, position_z));
    // In bone files, Y turns the roll and Z the yaw.
    bone.SetLocalEuler(bone.LocalEuler() + Vec3(rotation_x, rotation_z, rotation_y));
    bone.SetLocalScale(bone.LocalScale() * Vec3(scale_x, scale_y, scale_z));
}

bool PoseCounter::TakeNewPose(Ref<ClipPlayer> player) {
    if (Time::Delta() == 0) {
        return false;
    }
    const bool first = !std::exchange(m_taken, true);
    return first || (player && player->IsPlaying());
}

}  // namespace dralm
