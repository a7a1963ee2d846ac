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
};

std::vector<Line>& LinesOfThisFrame() {
    static PerRun<Frame> frame;
    if (std::exchange(frame->number, Time::FrameCount()) != Time::FrameCount()) {
        frame->lines.clear();
    }
    return frame->lines;
}

}  // namespace

void Add(const Vec3& from, const Vec3& to, Color color) {
    LinesOfThisFrame().push_back({from, to, color});
}

void AddSphere(const Vec3& center, float radius, Color color) {
    for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        const Quat step = FromAngleAxis(360.0f / CircleSegments, axis);
        Vec3 spoke = Vec3(axis.z, axis.x, axis.y) * radius;
        for (int i = 0; i < CircleSegments; ++i) {
            Add(center + spoke, center + step * spoke, color);
            spoke = step * spoke;
        }
    }
}

const std::vector<Line>& All() {
    return LinesOfThisFrame();
}

}  // namespace dralm::DebugLines
