// Drawing aids for the tools: debug lines through a pen that has a colour and a space of its own.
#pragma once

#include "engine/core/Math.h"

namespace dralm::Gizmos {

struct Pen {
    Color color;
    Mat4 matrix;  // from the coordinates that are given to the world
};

const Pen& CurrentPen();

/// Changes the pen for as long as it lives.
class PenScope {
public:
    explicit PenScope(Color color) : PenScope(color, CurrentPen().matrix) {}
    PenScope(Color color, const Mat4& matrix);
    PenScope(const PenScope&) = delete;
    ~PenScope();

private:
    Pen m_previous;
};

void DrawLine(const Vec3& from, const Vec3& to);
void DrawWireCube(const Vec3& center, const Vec3& size);
/// Solid.
void DrawSphere(const Vec3& center, float radius);

}  // namespace dralm::Gizmos
