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
class Stone;
}  // namespace dralm

namespace dralm::playtest {

/// Plays the blue hero as someone who has never seen the game. At the start it takes a while to
/// find its stones and camps. It walks to any stone it sees, not the nearest, gathers a load of a
/// few before it goes to pay into the nearest camp, and never seeks a fight. Now and then it looks
/// at the fight instead of steering, less so the more battles it has played. An enemy by one of
/// its buildings, on the screen, brings it to pay there a few seconds later. It steers with a
/// mouse, late and roughly: it changes its mind at most twice a second, reacts to what it saw a
/// moment ago, presses by the hero and drags towards where it wants to go, a little off. It knows
/// only what the screen shows: the stones and enemies in view, the camps it saw before the start,
/// their prices and the stones it carries.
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
    /// The stone it goes for: the one chosen before while it lies in view, else any in view.
    std::optional<Vec3> StoneInView(const Character& hero);
    /// Of the camps whose price it carries, the one nearest to that point.
    Ref<MilitaryCamp> NearestAffordableCamp(const Character& hero, const Vec3& to) const;
    /// Sets the alarm when an enemy stands by a blue building on the screen.
    void NoticeAttack();
    double Draw(double low, double high);
    int DrawLoad();
    /// Moves the finger a frame's way towards where the latest decision wants it.
    void Steer(const Character& hero);
    void PutFingerDown(const Vec2& near);
    void MoveFinger(const Vec2& to);

    std::mt19937_64 m_random;
    Ref<const Character> m_hero;
    int m_battles = 0;  // begun, this one included
    double m_nextDecision = 0;
    std::deque<Glimpse> m_seen;  // the newest last

    std::optional<Vec3> m_goal;
    std::vector<Vec3> m_way;  // the corners still ahead, ending at the goal
    float m_arrival = 0;      // how near the goal it lets go
    Ref<MilitaryCamp> m_camp;
    Ref<Stone> m_stone;
    int m_load = 1;                    // stones it gathers before it goes to pay
    std::optional<double> m_answerAt;  // when it answers the attack it saw
    Vec3 m_alarmAt{};
    float m_aimError = 0;    // radians, drawn anew with each decision
    float m_dragLength = 1;  // in joystick radii

    bool m_fingerDown = false;
    Vec2 m_finger;
    Vec2 m_joystickCentre;  // where the joystick's base is drawn
};

}  // namespace dralm::playtest
