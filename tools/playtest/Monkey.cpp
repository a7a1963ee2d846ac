/*
 * Plays at random to find screens that cannot be left and states in which the game hangs. Each
 * move acts through the pointer, the keys, the window or a pause, lets the game run for a moment,
 * and then checks that something has changed lately. Being stuck too long throws, with the
 * controls that were still in reach. One random source in the player drives its choices, so adding
 * or removing a draw changes the moves that follow for the same seed.
 */
#include <cstdio>
#include <set>

#include "battle/heroes/Character.h"
#include "battle/hub/DralmGameControl.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "playtest/Commands.h"
#include "playtest/Hand.h"
#include "playtest/HeroPilot.h"

namespace dralm::playtest {
namespace {

/// How long random moves may fail to lead anywhere, on a screen and in a battle.
constexpr double ScreenPatience = 120;
constexpr double BattlePatience = 900;
// Seconds during which the time scale may stay at 0.
constexpr double FrozenPatience = 30;

bool IsBattleRunning() {
    const Ref<DralmGameControl> hub = DralmGameControl::Existing();
    const Ref<Character> hero = hub ? hub->GetCharacter(EAlignment::Blue) : nullptr;
    return hero && hero->IsGamePlaying();
}

class MonkeyPlayer : public Tracked {
public:
    // The inverted seed sets this source apart from one that is started with the seed itself.
    MonkeyPlayer(Session& session, std::uint64_t seed)
        : m_session(session), m_hand(session), m_random(~seed) {
        session.GetHost().SetVideoScript({this, [this] {
                                              return DesktopHost::VideoOutcome{
                                                  Chance(0.6f),
                                                  Chance(0.7f) ? 0.1 : m_random.Range(0.0f, 4.0f)};
                                          }});
    }

    void Move() {
        const float dice = m_random.Value();
        // During a battle half of the moves are real play. The rest, and all moves outside a
        // battle, follow the dice: 55% tap a control, 13% tap anywhere, 15% drag, 5% pause, 4%
        // resize the window and 8% use the keys and the wheel.
        if (IsBattleRunning() && Chance(0.5f)) {
            Fight();
        } else if (dice < 0.55f) {
            TapControl();
        } else if (dice < 0.68f) {
            m_hand.Tap(AnyPoint(), m_random.Range(0, 10));
        } else if (dice < 0.83f) {
            const Vec2 from = AnyPoint();
            // The end is stretched to between -0.2 and 1.2 of the screen's size, so that some
            // drags leave the screen.
            m_hand.Drag(from, AnyPoint() * 1.4f - Screen::Size() * 0.2f, m_random.Range(1, 60));
        } else if (dice < 0.88f) {
            Pause();
        } else if (dice < 0.92f) {
            const int width = m_random.Range(180, 1400);
            Screen::SetWindowSize(width, m_random.Range(320, 1400));
        } else {
            UseKeysAndWheel();
        }
        m_session.GetHost().SetVideoReady(Chance(0.9f));
        m_session.RunSeconds(Chance(0.6f) ? m_random.Range(0.0f, 0.1f)
                                          : m_random.Range(0.1f, 1.0f));
        CheckProgress();
    }

    int DistinctControls() const { return static_cast<int>(m_pressed.size()); }

private:
    bool Chance(float probability) { return m_random.Value() < probability; }
    Vec2 AnyPoint() { return Screen::Size() * Vec2{m_random.Value(), m_random.Value()}; }

    void TapControl() {
        const std::vector<Ref<SceneObject>> controls = Hand::Reachable();
        if (controls.empty()) {
            return;
        }
        const auto any = [&] {
            return controls[m_random.Range(0, static_cast<int>(controls.size()))];
        };
        const Ref<SceneObject> first = any();
        m_pressed.insert(first->Path());
        // A double click, or a second control before the first has had its effect.
        const Vec2 point = Canvas::ScreenArea(*first).Center();
        // Both points are settled before the first tap, so the second tap lands where its control
        // was, even if the first tap has changed the screen.
        const Vec2 second = Chance(0.5f) ? point : Canvas::ScreenArea(*any()).Center();
        m_hand.Tap(point, m_random.Range(0, 5));
        if (Chance(0.3f)) {
            m_hand.Tap(second, m_random.Range(0, 3));
        }
    }

    /// Some real play, without which no battle would be won.
    void Fight() {
        for (int frames = m_random.Range(120, 600); frames > 0; --frames) {
            m_pilot.Step();
            m_session.RunFrame();
        }
        // Without this the pilot's finger would still be on the joystick when the next move uses
        // the pointer.
        m_pilot.Release();
    }

    void Pause() {
        // Half of the pauses come while a finger is down, and it is not lifted here.
        if (Chance(0.5f)) {
            Input::PostPointerDown(AnyPoint());
            m_session.RunFrame();
        }
        m_session.GetEngine().Pause();
        // Mostly a few seconds, but in three of ten pauses up to 200000, which is more than two
        // days.
        const double away = Chance(0.7f) ? m_random.Range(0.0f, 5.0f) : m_random.Range(0.0f, 2e5f);
        m_session.GetEngine().Resume(away);
        m_secondsAway += away;
    }

    void UseKeysAndWheel() {
        // A refused name keeps its dialog open until the offending text is wiped out.
        for (int strokes = Chance(0.5f) ? 20 : 0; strokes > 0; --strokes) {
            Input::PostKey(Key::Backspace);
        }
        const char* texts[] = {"a", "石头", "😀", "{0}", "\"\\", "  ", "-99999999999999999999"};
        Input::PostText(texts[m_random.Range(0, static_cast<int>(std::size(texts)))]);
        // The upper end of an integer range is left out, hence the + 1 to include End. The index
        // into the texts relies on the same rule.
        Input::PostKey(static_cast<Key>(m_random.Range(int(Key::Enter), int(Key::End) + 1)));
        Input::PostWheel(m_random.Range(-5.0f, 5.0f));
    }

    /// A screen is known by its controls; the game makes progress as long as those change.
    void CheckProgress() {
        // The time away is taken off, or one long pause would use up every patience at once.
        const double now = Time::Real() - m_secondsAway;
        std::string screen;
        for (const Ref<SceneObject>& control : Hand::Reachable()) {
            screen += " " + control->Path();
        }
        // The controls do not matter during a battle, so its 900 seconds run from its start,
        // whatever appears on the screen.
        screen = IsBattleRunning() ? " (a battle)" : screen;
        // Stores the new screen and compares the one before it, so the clock restarts only on a
        // change.
        if (std::exchange(m_screen, screen) != screen) {
            m_screenSince = now;
        }
        // Follows the clock while game time runs. Once the scale is 0 it stays behind, and after
        // 30 seconds the check below throws, even if the controls keep changing.
        if (Time::Scale() > 0) {
            m_frozenSince = now;
        }
        if (now - m_screenSince > (IsBattleRunning() ? BattlePatience : ScreenPatience) ||
            now - m_frozenSince > FrozenPatience) {
            throw std::runtime_error(
                Format("there is no way out of {0}, at time scale {1}, with:{2}",
                       Scenes::Active()->Name(), Time::Scale(), screen));
        }
    }

    Session& m_session;
    Hand m_hand;
    HeroPilot m_pilot;
    RandomSource m_random;
    std::set<std::string> m_pressed;
    std::string m_screen;
    double m_screenSince = 0;
    double m_frozenSince = 0;
    double m_secondsAway = 0;
};

}  // namespace

int Monkey(const SessionOptions& sessionOptions, const MonkeyOptions& options) {
    Session session(sessionOptions);
    if (options.draw) {
        session.GetWindow();
    }
    session.Boot();
    MonkeyPlayer monkey(session, sessionOptions.seed);
    int moves = 0;
    // The limit is in the seconds of Time::Now: 10 minutes end the loop at 600. It is tested
    // between moves, so the last move may run past it.
    for (; Time::Now() < options.minutes * 60 && !session.HasFailed(); ++moves) {
        monkey.Move();
        if (options.draw) {
            session.GetWindow().Draw();
        }
    }
    // Doubled braces print as the single braces of the JSON object, while single ones mark the
    // values.
    std::puts(Format(R"({{"seed": {0}, "moves": {1}, "controls": {2}, "seconds": {3:F0}}})",
                     sessionOptions.seed, moves, monkey.DistinctControls(), Time::Now())
                  .c_str());
    return session.Finish();
}

}  // namespace dralm::playtest
