// The white pictures that particles, trails and lines are drawn with. They share one texture.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace dralm {

class Texture;

DRALM_ENUM(ParticleShape, Soft, Disc, Ring, Star, Spark, Square);

namespace ParticleShapes {

const Texture& Sheet();
/// The left, top, right and bottom of a shape on the sheet.
Vec4 Region(ParticleShape shape);
/// A point of the sheet that is plain white.
Vec2 Solid();

}  // namespace ParticleShapes
}  // namespace dralm
