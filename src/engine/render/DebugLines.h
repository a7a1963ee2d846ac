// Lines for developers, drawn over the world. A line lasts for the frame in which it is added.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace dralm::DebugLines {

struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
};

struct Ball {
    Vec3 center;
    float radius = 0;
    Color color;
};

void Add(const Vec3& from, const Vec3& to, Color color);
/// Three circles around the centre.
void AddSphere(const Vec3& center, float radius, Color color);
/// A solid sphere in one flat colour.
void AddBall(const Vec3& center, float radius, Color color);

/// Those of this frame.
const std::vector<Line>& All();
const std::vector<Ball>& Balls();

}  // namespace dralm::DebugLines
