#pragma once

#include <cstdint>
#include <cstdio>
#include <map>

#include "engine/core/Math.h"

namespace dralm::playtest {

/// Counts the walkers that stand wedged. A soldier or monster walks while it is in its move state,
/// its mover runs towards a destination and it neither strikes nor casts. It stalls when, walking
/// all the while, it stays within 0.5 units of one spot for 3 s or more although its way is open:
/// the way over the mesh to its destination is complete and longer than 1 unit (so it has not
/// merely arrived), and no unit that stands by design bars it. Such a unit touches the walker on
/// the side it heads for, or touches a walker ahead that the first presses against, and so on; a
/// standing monster bars the way only where there is no room beside it, or where the way ends
/// within its reach. Each stall counts once, however long it lasts.
class StallWatch {
public:
    static constexpr double StallSeconds = 3;
    static constexpr float StallDistance = 0.5f;
    static constexpr float ArrivedDistance = 1;

    /// Once a frame during a battle.
    void Step();

    /// Describes each stall as it is counted and as it ends: the walker, its way and what stands
    /// around it.
    void TraceTo(std::FILE* out) { m_trace = out; }

    int Stalls() const { return m_stalls; }
    /// The longest time that a stalled unit stood, its stall included.
    double LongestStall() const { return m_longest; }

private:
    struct Track {
        Vec3 anchor;
        double since = 0;
        double checked = 0;  // when its way was last found open
        bool counted = false;
    };

    std::map<std::uint64_t, Track> m_tracks;  // by the units' ids
    std::FILE* m_trace = nullptr;
    int m_stalls = 0;
    double m_longest = 0;
};

}  // namespace dralm::playtest
