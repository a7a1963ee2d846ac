#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace dralm {

/// A seeded source that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint32_t Next();
    /// From 0 up to but excluding 1.
    float Value();
    /// Excludes the maximum; gives the minimum when the range is empty.
    int Range(int minimum, int maximum);
    float Range(float minimum, float maximum);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t m_state;
};

/// The source of the game's rules. What only decorates (particles, sound) keeps a source of its
/// own, so that a run gives the same result with and without drawing.
RandomSource& Random();

}  // namespace dralm
