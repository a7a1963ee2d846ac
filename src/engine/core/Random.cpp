/*
 * Derives every kind of random value from one 64-bit state that Next advances, so the order and
 * number of draws decide all later results.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

namespace dralm {

std::uint32_t RandomSource::Next() {
    std::uint64_t mixed = m_state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, so the largest result is 16777215/16777216; using all 32 bits
    // could round up to 1.
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

// Scales a draw by the count and keeps the high half: for 1 to 7, a draw of 0x80000000 gives 1 + 3
// = 4. An empty range draws nothing.
int RandomSource::Range(int minimum, int maximum) {
    if (maximum <= minimum) {
        return minimum;
    }
    const auto count = static_cast<std::uint64_t>(std::int64_t{maximum} - minimum);
    return static_cast<int>(minimum + static_cast<std::int64_t>(Next() * count >> 32));
}

float RandomSource::Range(float minimum, float maximum) {
    return minimum + (maximum - minimum) * Value();
}

Vec2 RandomSource::InsideUnitCircle() {
    while (true) {
        // Braces fix the order of the draws, x before y; function arguments would leave it open.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1) {
            return point;
        }
    }
}

RandomSource& Random() {
    static PerRun<RandomSource> source;
    return *source;
}

}  // namespace dralm
