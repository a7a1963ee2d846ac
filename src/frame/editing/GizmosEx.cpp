/*
 * Draws simple outlines and lines with the engine's gizmo pen. The coloured forms hold a PenScope
 * while they draw, so their colour ends with the call.
 */
#include "frame/editing/GizmosEx.h"

#include "engine/render/Gizmos.h"
#include "frame/utilities/CommonHelper.h"

namespace dralm::GizmosEx {

void DrawWireCircle(const Vec3& center, float radius) {
    const auto points = CommonHelper::GetCirclePointsAroundPos(center, radius, 0.1f, false);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point to the first and closes the ring; with no points the
        // loop body never runs.
        Gizmos::DrawLine(points[i], points[(i + 1) % points.size()]);
    }
}

void DrawWireCircle(const Vec3& center, float radius, Color drawColor) {
    const Gizmos::PenScope pen(drawColor);
    DrawWireCircle(center, radius);
}

void DrawWireCube(const Vec3& center, const Vec3& size, Color drawColor) {
    const Gizmos::PenScope pen(drawColor);
    Gizmos::DrawWireCube(center, size);
}

void DrawWireCube(Ref<Transform> target, const Vec3& size, Color drawColor) {
    if (target) {
        const Gizmos::PenScope pen(drawColor, target->WorldMatrix());
        // The matrix already scales by the node, so the size is divided first: 0.26 at world scale
        // 2 is passed as 0.13 and appears as 0.26.
        Gizmos::DrawWireCube({}, size / target->WorldScale());
    }
}

void DrawLine(const Vec3& fromPos, const Vec3& toPos, Color drawLineColor) {
    const Gizmos::PenScope pen(drawLineColor);
    Gizmos::DrawLine(fromPos, toPos);
}

void DrawLine(const Vec3& fromPos, const Vec3& toPos, Color drawLineColor, Color drawPointColor) {
    DrawLine(fromPos, toPos, drawLineColor);
    const Gizmos::PenScope pen(drawPointColor);
    Gizmos::DrawSphere(fromPos, 1);
    Gizmos::DrawSphere(toPos, 1);
}

}  // namespace dralm::GizmosEx
