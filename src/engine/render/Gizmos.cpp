/*
 * Draws through a pen kept per run: its matrix takes points to the world, its colour goes along,
 * and the result is handed to DebugLines. Each PenScope restores the pen it found, so scopes must
 * end in the reverse order of their making.
 */
#include "engine/render/Gizmos.h"

#include <utility>

#include "engine/core/PerRun.h"
#include "engine/render/DebugLines.h"

namespace dralm::Gizmos {
namespace {

PerRun<Pen> g_pen;

Vec3 ToWorld(const Vec3& point) {
    return g_pen->matrix * Vec4(point, 1);
}

}  // namespace

const Pen& CurrentPen() {
    return *g_pen;
}

PenScope::PenScope(Color color, const Mat4& matrix)
    : m_previous(std::exchange(*g_pen, Pen{color, matrix})) {}

PenScope::~PenScope() {
    *g_pen = m_previous;
}

void DrawLine(const Vec3& from, const Vec3& to) {
    DebugLines::Add(ToWorld(from), ToWorld(to), g_pen->color);
}

void DrawWireCube(const Vec3& center, const Vec3& size) {
    // A corner's number has one bit for each axis.
    const auto corner = [&](int bits) {
        // Number 5 has the bits for x and z, which gives centre + (0.5, -0.5, 0.5) * size.
        return center + (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size;
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Starting only from the end whose bit is clear draws each of the 12 edges once.
            if ((bits & axis) == 0) {
                DrawLine(corner(bits), corner(bits | axis));
            }
        }
    }
}

void DrawSphere(const Vec3& center, float radius) {
    // The scale of the x axis stands for all three, as a ball has one radius.
    DebugLines::AddBall(ToWorld(center), radius * glm::length(Vec3(g_pen->matrix[0])),
                        g_pen->color);
}

}  // namespace dralm::Gizmos
