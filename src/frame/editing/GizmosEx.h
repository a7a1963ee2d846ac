// Shapes for the tools' view of a scene. A form that takes a colour leaves the pen as it was.
#pragma once

#include "engine/scene/Transform.h"

namespace dralm::GizmosEx {

/// A level circle.
void DrawWireCircle(const Vec3& center, float radius);
void DrawWireCircle(const Vec3& center, float radius, Color drawColor);
void DrawWireCube(const Vec3& center, const Vec3& size, Color drawColor);
/// Follows the node's position and rotation, but has its size in world units.
void DrawWireCube(Ref<Transform> target, const Vec3& size, Color drawColor);
void DrawLine(const Vec3& fromPos, const Vec3& toPos, Color drawLineColor);
/// With a sphere of radius 1 at each end.
void DrawLine(const Vec3& fromPos, const Vec3& toPos, Color drawLineColor, Color drawPointColor);
/// Draws nothing: the aids have no text.
inline void DrawLabal(const Vec3& /*position*/, std::string_view /*text*/) {}

}  // namespace dralm::GizmosEx
