/*
 * Provides number conversions and vector and rotation helpers with defined results for degenerate
 * input. Conversions to integers pass through Saturate. Normalizing passes through UnitOrZero,
 * whose zero result tells the rotation functions that a direction or axis is missing. FromEuler
 * and ToEuler must agree on the order of the turns.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace dralm {
namespace {

constexpr float Tiny = 1e-5f;

template <class Integer> Integer Saturate(double whole) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(whole)) {
        return 0;
    }
    // The largest 64-bit integer rounds up to 2^63 as a double. Casting that value would be
    // undefined, so equality has to saturate as well.
    if (whole >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return whole <= static_cast<double>(Limits::min()) ? Limits::min()
                                                       : static_cast<Integer>(whole);
}

template <class Vector> Vector UnitOrZero(const Vector& vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vector();
}

}  // namespace

Color Lerp(const Color& from, const Color& to, float fraction) {
    return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction),
            Lerp(from.b, to.b, fraction), Lerp(from.a, to.a, fraction)};
}

Quat Slerp(const Quat& from, const Quat& to, float fraction) {
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

float MoveTowards(float from, float to, float maxStep) {
    // Never overshoots: from 0 towards 10 by 3 gives 3, and from 9 it gives 10.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 keeps a negative maxStep from dividing by a zero distance.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

int TruncateToInt(double value) {
    return Saturate<int>(value);
}

int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

int RoundToInt(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return Saturate<int>(std::nearbyint(value));
}

std::int64_t TruncateToLong(double value) {
    return Saturate<std::int64_t>(value);
}

Vec2 Normalized(const Vec2& vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(const Vec3& vector) {
    return UnitOrZero(vector);
}

float AngleBetween(const Vec3& first, const Vec3& second) {
    const float lengths = std::sqrt(SquaredLength(first) * SquaredLength(second));
    if (lengths < 1e-15f) {
        return 0;
    }
    // Rounding can push the cosine just past 1, where acos would return NaN.
    return std::acos(std::clamp(glm::dot(first, second) / lengths, -1.0f, 1.0f)) * RadiansToDegrees;
}

Vec3 RotateTowards(const Vec3& from, const Vec3& to, float maxDegrees) {
    Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // The product also vanishes for equal directions, but the angle is then about 0 and the axis
    // hardly matters.
    if (axis == Vec3()) {
        axis = LookRotation(from) * Axis::Up;  // opposite directions: any side will do
    }
    return FromAngleAxis(std::min(AngleBetween(from, to), maxDegrees), axis) * from;
}

Quat FromEuler(const Vec3& degrees) {
    // The rightmost turn applies first: z, then x, then y. ToEuler takes the rotation apart on
    // that assumption.
    return FromAngleAxis(degrees.y, Axis::Up) * FromAngleAxis(degrees.x, Axis::Right) *
           FromAngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The horizontal length of the forward axis, which is the cosine of the pitch. Near 0, yaw and
    // roll turn about the same line and cannot be told apart.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians(std::atan2(-axes[2].y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        radians.y = std::atan2(-axes[0].z, axes[0].x);  // straight up or down: all of it is yaw
    }
    // Maps -90 to 270, while noise such as -0.00001 becomes a tiny positive angle and not nearly
    // 360.
    const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::abs(angle); };
    const Vec3 degrees = radians * RadiansToDegrees;
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat FromAngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) {
        return {};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    // Happens when up is parallel to forward. The substitute is an axis that z is not close to, so
    // that this second product cannot vanish.
    if (x == Vec3()) {
        x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? Axis::Forward : Axis::Up));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Inverse(const Quat& rotation) {
    // The conjugate equals the inverse only for unit quaternions.
    return glm::conjugate(rotation);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes; the
    // position comes last.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace dralm
