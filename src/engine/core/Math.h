// Vectors, rotations and colours. The world is left-handed: y is up, +z is forward, and a positive
// yaw turns +z towards +x. Angles are in degrees.
#pragma once

#include <cstdint>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

namespace dralm {

// The build sets GLM_FORCE_CTOR_INIT: vectors start at zero, rotations and matrices as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159274f;
inline constexpr float DegreesToRadians = 0.017453292f;
inline constexpr float RadiansToDegrees = 57.29578f;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// In sRGB with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color by) const { return {r * by.r, g * by.g, b * by.b, a * by.a}; }
    bool operator==(const Color&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::Forward;
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// The fraction is clamped to 0..1, and 1 gives exactly `to`.
template <class T> constexpr T Lerp(const T& from, const T& to, float fraction) {
    return fraction >= 1 ? to : from + (to - from) * Clamp01(fraction);
}
Color Lerp(const Color& from, const Color& to, float fraction);
Quat Slerp(const Quat& from, const Quat& to, float fraction);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);

// Conversions that saturate instead of overflowing; NaN gives 0. Halves round to even.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value);
std::int64_t TruncateToLong(double value);

inline float SquaredLength(const Vec3& vector) {
    return glm::dot(vector, vector);
}
/// Zero for a vector too short to have a direction.
Vec2 Normalized(const Vec2& vector);
Vec3 Normalized(const Vec3& vector);
/// From 0 to 180; 0 when either vector is zero.
float AngleBetween(const Vec3& first, const Vec3& second);
/// Turns a direction towards another by at most that many degrees, keeping its length.
Vec3 RotateTowards(const Vec3& from, const Vec3& to, float maxDegrees);

/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(const Vec3& degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);
Quat FromAngleAxis(float degrees, const Vec3& axis);
/// The rotation that turns +z along `forward`; identity for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);
Quat Inverse(const Quat& rotation);
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace dralm
