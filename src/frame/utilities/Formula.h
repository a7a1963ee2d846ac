#pragma once

#include "engine/core/Math.h"

namespace dralm::Formula {

/// The largest multiple of a positive base that is not above the value; 0 for the base 0.
inline int RoundToInt(float value, int baseInt) {
    const auto base = static_cast<float>(baseInt);
    return baseInt == 0 ? 0 : dralm::RoundToInt(std::floor(value / base) * base);
}

/// A point of the quadratic curve from p0 to p2; t is clamped to 0..1.
inline Vec3 BezierGetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
    const float u = Clamp01(t);
    return (1 - u) * (1 - u) * p0 + 2 * u * (1 - u) * p1 + u * u * p2;
}

}  // namespace dralm::Formula
