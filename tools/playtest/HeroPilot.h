#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace dralm {
class Character;
class MilitaryCamp;
}  // namespace dralm

namespace dralm::playtest {

/// Where a finger that pressed at `thumb` goes to walk the hero straight towards `point`: just
/// short of the joystick's rim, beyond which its centre would follow the finger.
Vec2 JoystickPush(const Character& hero, Vec2 thumb, const Vec3& point);

/// Plays the blue hero as a decent player would: gathers the stones that are near and safe, and
/// spreads them over the camps. It reads the battle as a person reads the screen, but acts only
/// with a finger on the joystick.
class HeroPilot {
public:
    /// Once before each frame. Does nothing while no battle runs.
    void Step();
    /// Lifts the finger, so that it can press a button. The next Step puts it down again.
    void Release();

private:
    void Think(const Character& hero);
    /// Empty when the hero should stand still.
    std::optional<Vec3> ChooseGoal(const Character& hero);
    Ref<MilitaryCamp> BestCamp(const Character& hero) const;
    void Steer(const Character& hero);

    Ref<const Character> m_hero;
    double m_nextThought = 0;
    std::vector<Vec3> m_way;                // the corners still ahead, the next one last
    Ref<MilitaryCamp> m_camp;               // while on an errand to pay
    std::map<std::uint64_t, int> m_visits;  // by the camp's id
    bool m_fingerDown = false;
};

}  // namespace dralm::playtest
