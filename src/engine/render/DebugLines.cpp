/*
 * Collects lines and balls in one store per run and empties it lazily: whichever function is
 * called first in a new frame drops what the earlier frame left. Reading goes through the same
 * check as adding, so a frame in which nothing was added reads as empty.
 */
#include "engine/render/DebugLines.h"

#include <utility>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace dralm::DebugLines {
namespace {

constexpr int CircleSegments = 24;

struct Frame {
    int number = 0;
    std::vector<Line> lines;
    std::vector<Ball> balls;
};

Frame& ThisFrame() {
    static PerRun<Frame> frame;
    if (std::exchange(frame->number, Time::FrameCount()) != Time::FrameCount()) {
        frame->lines.clear();
        frame->balls.clear();
    }
    return *frame;
}

}  // namespace

void Add(const Vec3& from, const Vec3& to, Color color) {
    ThisFrame().lines.push_back({from, to, color});
}

void AddSphere(const Vec3& center, float radius, Color color) {
    for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        const Quat step = FromAngleAxis(360.0f / CircleSegments, axis);
        // Shifting the axis's components round gives a spoke at right angles to it: (1, 0, 0)
        // becomes (0, 1, 0). Each step then turns it by 15 degrees.
        Vec3 spoke = Vec3(axis.z, axis.x, axis.y) * radius;
        for (int i = 0; i < CircleSegments; ++i) {
            Add(center + spoke, center + step * spoke, color);
            spoke = step * spoke;
        }
    }
}

void AddBall(const Vec3& center, float radius, Color color) {
    ThisFrame().balls.push_back({center, radius, color});
}

const std::vector<Ball>& Balls() {
    return ThisFrame().balls;
}

const std::vector<Line>& All() {
    return ThisFrame().lines;
}

}  // namespace dralm::DebugLines
