/*
 * Holds the one clock state that the engine advances through Clocks and the other functions read.
 * The date functions ask the system unless a start time is set.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

namespace dralm::Time {
namespace {

State g_state;

DateTime WallClock(bool local) {
    // With a start time set, local and UTC time are both that start plus the real seconds.
    if (g_state.wallClockAtStart) {
        return g_state.wallClockAtStart->AddSeconds(g_state.real);
    }
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm calendar{};
    // Seconds east of UTC; 0 when the conversion fails.
    const long offset = local && localtime_r(&now.tv_sec, &calendar) ? calendar.tm_gmtoff : 0;
    // A tick is 100 nanoseconds, hence the division.
    return DateTime(DateTime::Epoch().Ticks() + (now.tv_sec + offset) * DateTime::TicksPerSecond +
                    now.tv_nsec / 100);
}

}  // namespace

float Delta() {
    return g_state.delta;
}

float UnscaledDelta() {
    return g_state.unscaledDelta;
}

double Now() {
    return g_state.now;
}

double Real() {
    return g_state.real;
}

int FrameCount() {
    return g_state.frameCount;
}

float Scale() {
    return g_state.scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, which stops game time.
    g_state.scale = std::max(scale, 0.0f);
}

DateTime LocalNow() {
    return WallClock(true);
}

DateTime UtcNow() {
    return WallClock(false);
}

State& Clocks() {
    return g_state;
}

}  // namespace dralm::Time
