#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace dralm {
class Character;
class MilitaryCamp;
}  // namespace dralm

namespace dralm::playtest {

/// Plays the blue hero as someone who has just started: it walks to the nearest stone it sees,
/// pays into the nearest camp as soon as it carries that camp's price, and never seeks a fight.
/// It steers with a mouse, late and roughly: it changes its mind at most twice a second, reacts to
/// what it saw a moment ago, presses by the hero and drags towards where it wants to go, a little
/// off. It knows only what the screen shows: the stones in view, the camps it saw before the
/// start, their prices and the stones it carries.
class NovicePilot {
public:
    explicit NovicePilot(std::uint64_t seed) : m_random(seed) {}

    /// Once before each frame. Does nothing while no battle runs.
    void Step();
    /// Lifts the finger, so that it can press a button. The next Step may put it down again.
    void Release();

private:
    struct Glimpse {
        double time;
        Vec3 hero;
    };

    void Decide(const Character& hero);
    std::optional<Vec3> NearestStoneInView(const Character& hero) const;
    Ref<MilitaryCamp> NearestAffordableCamp(const Character& hero) const;
    /// Moves the finger a frame's way towards where the latest decision wants it.
    void Steer(const Character& hero);
    void PutFingerDown(const Vec2& near);
    void MoveFinger(const Vec2& to);

    std::mt19937_64 m_random;
    Ref<const Character> m_hero;
    double m_nextDecision = 0;
    std::deque<Glimpse> m_seen;  // the newest last

    std::optional<Vec3> m_goal;
    std::vector<Vec3> m_way;  // the corners still ahead, ending at the goal
    float m_arrival = 0;      // how near the goal it lets go
    Ref<MilitaryCamp> m_camp;
    float m_aimError = 0;    // radians, drawn anew with each decision
    float m_dragLength = 1;  // in joystick radii

    bool m_fingerDown = false;
    Vec2 m_finger;
    Vec2 m_joystickCentre;  // where the joystick's base is drawn
};

}  // namespace dralm::playtest
