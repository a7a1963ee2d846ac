// The engine's clocks. Game time follows the time scale; real time never stops.
#pragma once

#include <optional>

#include "engine/core/DateTime.h"

namespace dralm::Time {

inline constexpr float PhysicsStep = 0.02f;

/// Game seconds since the last frame, or the length of a physics step during one.
float Delta();
float UnscaledDelta();
/// Game seconds since the start.
double Now();
/// Real seconds since the start, the time in the background included.
double Real();
int FrameCount();

float Scale();
void SetScale(float scale);

/// The wall clock.
DateTime LocalNow();
DateTime UtcNow();

/// What the engine advances; nothing else writes it.
struct State {
    double now = 0;
    double real = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frameCount = 0;
    std::optional<DateTime> wallClockAtStart;  // when set, the wall clock follows real time from it
};
State& Clocks();

}  // namespace dralm::Time
