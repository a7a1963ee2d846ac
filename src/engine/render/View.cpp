/*
 * Works out a camera's matrix, axes, light and clipping planes once, so that MaySee can test many
 * boxes against them.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace dralm {

View::View(const Camera& camera)
    : worldToClip(camera.ProjectionMatrix() * camera.ViewMatrix()),
      position(camera.GetTransform().Position()), right(camera.GetTransform().Right()),
      up(camera.GetTransform().Up()), forward(camera.GetTransform().Forward()),
      light(Lighting::For(camera)) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space shows what has -w <= x <= w, so w + x and w - x are the left and right
        // planes.
        m_planes[axis * 2] = rows[3] + rows[axis];
        m_planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool View::MaySee(const Extent& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.Size() * 0.5f;
    return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
        // Tests the corner that lies farthest inwards. Just the sign counts, so the planes need no
        // unit length.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace dralm
