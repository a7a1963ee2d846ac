/*
 * Holds the step for the current run, falling back to Time::PhysicsStep until SetStep stores one.
 */
#include "engine/scene/PhysicsClock.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace dralm::PhysicsClock {
namespace {

// Engine subtracts steps until less than one remains, which would not end with zero.
constexpr float ShortestStep = 0.001f;

PerRun<std::optional<float>> g_step;

}  // namespace

float Step() {
    return g_step->value_or(Time::PhysicsStep);
}

void SetStep(float seconds) {
    *g_step = std::max(ShortestStep, seconds);
}

}  // namespace dralm::PhysicsClock
