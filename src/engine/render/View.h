#pragma once

#include <array>

#include "engine/render/Extent.h"
#include "engine/render/Lighting.h"

namespace dralm {

/// What is worked out once for each camera that is drawn.
struct View {
    explicit View(const Camera& camera);

    /// False only when the box lies wholly outside the picture.
    bool MaySee(const Extent& box) const;

    Mat4 worldToClip;
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Light light;

private:
    std::array<Vec4, 6> m_planes;  // facing inwards
};

}  // namespace dralm
