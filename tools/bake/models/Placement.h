#pragma once

#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/core/Math.h"

namespace dralm::bake {

/// Where one copy of a part goes, within its group.
struct Placement {
    Mat4 matrix;
    bool swapsSides = false;  // mirrored across x
};

/// Reads and removes the keys that pose and copy a part.
std::vector<Placement> TakePlacements(DataNode& part);

}  // namespace dralm::bake
