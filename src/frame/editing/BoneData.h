// What reshapes a skeleton without touching its animations.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Transform.h"

namespace dralm {

class ClipPlayer;

/// Offsets and factors that are laid over one bone's animated pose.
struct BoneData {
    void setDefault() { *this = {}; }
    bool isDefault() const { return *this == BoneData(); }
    void ApplyTo(Transform& bone) const;
    bool operator==(const BoneData&) const = default;

    float position_x = 0;
    float position_y = 0;
    float position_z = 0;
    float rotation_x = 0;
    float rotation_y = 0;
    float rotation_z = 0;
    float scale_x = 1;
    float scale_y = 1;
    float scale_z = 1;
};

/// By the names of the bones.
using BoneList = OrderedMap<std::string, BoneData>;

/// Lets offsets be applied once to each new pose, and once at the beginning, so that they never
/// pile up. Ask it once a frame, after the animations.
class PoseCounter {
public:
    bool TakeNewPose(Ref<ClipPlayer> player);

private:
    bool m_taken = false;
};

}  // namespace dralm
