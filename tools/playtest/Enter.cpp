// Goes from the home screen into a level and plays into its battle, and says how far the game came:
// it plays, it refused the level and went back to the level list with a tip, it refused to start,
// or it stands still. Made to be run beside damaged assets, one file at a time.
#include <cstdio>

#include "app/Launch.h"
#include "app/startup/StartWatch.h"
#include "battle/heroes/Character.h"
#include "battle/hub/DralmGameControl.h"
#include "battle/soldiers/SoldierController.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "frame/root/GameRoot.h"
#include "frame/scenes/SceneChangeController.h"
#include "playtest/Commands.h"
#include "playtest/Hand.h"
#include "playtest/HeroPilot.h"
#include "tables/text/TolvarTextLocalization.h"

namespace dralm::playtest {
namespace {

/// Of game time: longer than any screen of the way should take to answer.
constexpr double Patience = 15;

bool ShowsText(const std::string& text) {
    for (const Ref<Text>& label : Scenes::FindComponents<Text>()) {
        if (label->GetText() == text) {
            return true;
        }
    }
    return false;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') {
            quoted += '\\';
        }
        quoted += letter == '\n' ? ' ' : letter;
    }
    return quoted + "\"";
}

class Entry {
public:
    Entry(Session& session, const EnterOptions& options)
        : m_session(session), m_options(options), m_hand(session), m_start(session.GetEngine()) {
        Log::Written().Add(&m_session,
                           [this](const std::string& message, const std::string&, LogKind kind) {
                               if (IsFault(message, kind)) {
                                   ++m_errors;
                                   if (m_firstError.empty()) {
                                       m_firstError = message;
                                   }
                               }
                           });
    }

    /// The outcome's name.
    std::string Run() {
        try {
            m_session.Launch();
        } catch (const std::exception&) {
            return Stopped("the launch");
        }
        Scenes::Load("Boot");
        if (!Within([] { return GameRoot::CurState() == EGameStateType::MainHome && !Busy(); })) {
            return Stopped("home");
        }
        if (!PressWithin("Play")) {
            return Stopped("Play");
        }
        const std::string outcome = EnterLevel(m_options.level);
        if (outcome != "refused" || m_options.then == 0) {
            return outcome;
        }
        // The tip goes after a while of the clock on the wall.
        m_session.RunUntil("the end of the tip", [] { return Refusal().empty(); });
        return Format("refused, then level {0}: {1}", m_options.then, EnterLevel(m_options.then));
    }

    /// From the level list into the level, and as far into its battle as it goes.
    std::string EnterLevel(int level) {
        if (!PressWithin(Format("Level{0}", level))) {
            return Stopped(Format("Level{0}", level));
        }
        const double pressed = Time::Now();
        const bool prepared =
            PressWithin("PlayLevel") && Within([&] { return Hand::CanPress("Start"); });
        m_answerSeconds = std::max(m_answerSeconds, Time::Now() - pressed);
        return prepared ? Fight() : Stopped("Start");
    }

    void Print(const std::string& outcome) const {
        std::printf(R"({"outcome": "%s", "answer_seconds": %.1f, "errors": %d, "first_error": %s})"
                    "\n",
                    outcome.c_str(), m_answerSeconds, m_errors, Quoted(m_firstError).c_str());
        std::fflush(stdout);
    }

    // The tips that a level, or another screen, which cannot be loaded leaves.
    static constexpr const char* LevelRefusedTip = "关卡无法加载";
    static constexpr const char* ScreenRefusedTip = "页面无法加载";

private:
    static bool Busy() { return SceneChangeController::IsSwitching(); }

    std::string Fight() {
        DralmGameControl& hub = *DralmGameControl::Instance();
        bool started = false;
        hub.OnGameStart.Add(&m_session, [&started] { started = true; });
        m_hand.TryPress("Start");
        if (!Within([&] { return started; })) {
            return Stopped("the battle");
        }
        const Ref<Character> hero = hub.GetCharacter(EAlignment::Blue);
        if (!hero) {
            return "no hero";
        }
        HeroPilot pilot;
        for (const double end = Time::Now() + m_options.seconds; Time::Now() < end;) {
            if (!m_start.Failure().empty() || hub.IsGameOver()) {
                break;
            }
            pilot.Step();
            m_session.RunFrame();
        }
        pilot.Release();
        const int soldiers =
            static_cast<int>(SoldierController::Instance()->GetSoldiers(EAlignment::Blue)->size());
        return soldiers > 0 || hub.IsGameOver() ? "plays" : "no soldiers";
    }

    bool PressWithin(const std::string& control) {
        if (!Within([&] { return Hand::CanPress(control); })) {
            return false;
        }
        m_hand.TryPress(control);
        return Within([] { return !Busy(); });
    }

    /// Runs until the condition holds; false when the start failed, the game refused what it was
    /// asked for, or time ran out first.
    bool Within(const Callback<bool()>& condition) {
        for (const double end = Time::Now() + Patience; Time::Now() < end; m_session.RunFrame()) {
            if (!m_start.Failure().empty() || !Refusal().empty()) {
                return false;
            }
            for (const char* answer : {"AcceptSoldier", "TakeMonster", "CollectOffline"}) {
                if (Hand::CanPress(answer)) {
                    m_hand.TryPress(answer);
                }
            }
            if (condition()) {
                return true;
            }
        }
        return false;
    }

    /// Which refusal the player is shown, if any.
    static std::string Refusal() {
        if (Busy()) {
            return "";
        }
        const EGameStateType state = GameRoot::CurState();
        if (state == EGameStateType::Level &&
            ShowsText(TolvarTextLocalization::GetTranslageText(LevelRefusedTip))) {
            return "refused";
        }
        if (state == EGameStateType::MainHome &&
            ShowsText(TolvarTextLocalization::GetTranslageText(ScreenRefusedTip))) {
            return "refused, back home";
        }
        return "";
    }

    std::string Stopped(const std::string& where) {
        if (!m_start.Failure().empty()) {
            m_firstError = m_start.Failure();
            return "refused at start";
        }
        const std::string refusal = Refusal();
        return refusal.empty() ? "stuck before " + where : refusal;
    }

    Session& m_session;
    EnterOptions m_options;
    Hand m_hand;
    StartWatch m_start;
    int m_errors = 0;
    std::string m_firstError;
    double m_answerSeconds = 0;  // the longest time of the game from a level's start button on
};

}  // namespace

int Enter(const SessionOptions& sessionOptions, const EnterOptions& options) {
    Session session(sessionOptions, false);
    Entry entry(session, options);
    std::string outcome;
    try {
        outcome = entry.Run();
    } catch (const std::exception& error) {
        outcome = std::string("failed: ") + error.what();
    }
    entry.Print(outcome);
    session.Finish();
    const bool sound = outcome == "plays" || outcome == "refused at start" ||
                       outcome == "refused, back home" || outcome == "refused" ||
                       (outcome.starts_with("refused, then") &&
                        (outcome.ends_with(": plays") || outcome.ends_with(": refused")));
    return sound ? 0 : 1;
}

}  // namespace dralm::playtest
