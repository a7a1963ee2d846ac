/*
 * Measures how long the game's logic, and on request its drawing, takes per frame in a battle with
 * a fixed number of soldiers. StartBattle sets up a battle that cannot end early, and two
 * recruiters keep replacing fallen soldiers so that the load stays even. After a fixed number of
 * frames the figures are printed as one JSON object on standard output. The setup and the first
 * drawing stay outside the timed loop.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <numeric>

#include "battle/heroes/Character.h"
#include "battle/hub/DralmGameControl.h"
#include "battle/level/LevelStart.h"
#include "battle/soldiers/SoldierController.h"
#include "engine/core/LibraryTime.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Drawing.h"
#include "playtest/Commands.h"
#include "playtest/Hand.h"
#include "progress/player/ObjPlayer.h"
#include "tables/Tables.h"

namespace dralm::playtest {
namespace {

constexpr int Frames = 600;

// Boot has to come first, as the player's data and the level table are used right after it.
void StartBattle(Session& session, int levelNumber) {
    session.Boot();
    Player().m_soldierMgr.UpgradeSoldierArcher();
    Player().m_soldierMgr.UpgradeSoldierMage();
    const auto& levels = DICT_LEVEL::Para();
    // Searches by the LEVEL column, since the map's key need not be the level number.
    const auto level = std::find_if(levels.begin(), levels.end(), [&](const auto& entry) {
        return entry.second.LEVEL == levelNumber;
    });
    if (level == levels.end()) {
        throw std::invalid_argument("there is no such level");
    }
    CommonHelper::StartLevel(&level->second, ELoadLevelOnNoSelect::DefaultLevel);
    session.FinishSwitch();

    // The battle must outlast the measurement, with the camera on its front line.
    for (const Ref<UnitMono>& unit : Scenes::FindComponents<UnitMono>()) {
        unit->m_health.SetMaxHP(1e9f);
        unit->m_health.SetHP(1e9f);
    }
    Character& hero = *DralmGameControl::Instance()->GetCharacter(EAlignment::Blue);
    hero.GetTransform().SetPosition(Navigation::NearestPoint({-5, 0, 0}, 10).value());

    Hand(session).Press("Prepare/Start");
    session.RunUntil("the battle", [&] { return hero.IsGamePlaying(); });
    session.RunSeconds(1);  // for the countdown to fade
}

/// Keeps one camp's army at its strength. Recruits appear anywhere in the camp's half of the field.
class Recruiter {
public:
    Recruiter(EAlignment alignment, int strength) : m_alignment(alignment), m_strength(strength) {}

    int Alive() const {
        return static_cast<int>(SoldierController::Instance()->GetSoldiers(m_alignment)->size());
    }

    void FillUp() {
        constexpr std::array types{ESoldierType::Infantry, ESoldierType::Archer,
                                   ESoldierType::Magician};
        // Blue's half has negative x: its recruits get x from -30 to -6 and face towards positive
        // x, and red's are mirrored.
        const float side = m_alignment == EAlignment::Blue ? -1 : 1;
        // The shortfall is counted once, before any soldier is created. A camp at or above its
        // strength gets none.
        for (int missing = m_strength - Alive(); missing > 0; --missing) {
            const float x = side * Random().Range(6.0f, 30.0f);
            const float z = Random().Range(-15.0f, 15.0f);
            SoldierController::Instance()->CreateSoldier(
                m_alignment, types[m_recruits++ % types.size()],
                Navigation::NearestPoint({x, 0, z}, 20).value(), LookRotation({-side, 0, 0}));
        }
    }

private:
    EAlignment m_alignment;
    int m_strength;
    std::size_t m_recruits = 0;
};

// Uses the steady clock, which does not jump when the system time is changed.
template <class Work> double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Needs at least one value, because an empty list would divide zero by zero.
double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Takes a copy, so sorting leaves the caller's frame order alone. With 600 values the index is
// 594, which leaves five larger ones above it.
double Percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

}  // namespace

int Bench(const SessionOptions& sessionOptions, const BenchOptions& options) {
    Session session(sessionOptions);
    StartBattle(session, options.level);
    // Blue gets the odd soldier: 101 are split into 51 and 50.
    Recruiter blue(EAlignment::Blue, options.soldiers - options.soldiers / 2);
    Recruiter red(EAlignment::Red, options.soldiers / 2);
    blue.FillUp();
    red.FillUp();
    if (options.draw) {
        session.GetWindow().Draw();  // opens the window and uploads the models
    }

    std::vector<double> alive;
    std::vector<double> logic;
    std::vector<double> drawing;
    int mostDrawCalls = 0;
    // Starts after the setup, so that only the measured frames count towards the library's time.
    LibraryTime::Start();
    for (int frame = 0; frame < Frames; ++frame) {
        // Recruiting is timed along with the frame, so the cost of creating soldiers is part of
        // the logic figure.
        logic.push_back(Milliseconds([&] {
            blue.FillUp();
            red.FillUp();
            session.GetEngine().RunFrame(Session::FrameTime);
        }));
        // Counted after the frame, so its losses show and the mean can lie below the requested
        // number.
        alive.push_back(blue.Alive() + red.Alive());
        if (options.draw) {
            drawing.push_back(Milliseconds([&] { session.GetWindow().Draw(); }));
            mostDrawCalls = std::max(mostDrawCalls, Drawing::LastFrame().drawCalls);
        }
    }

    // Leaves the JSON object open, so that the drawing figures can follow before the closing brace
    // is printed.
    std::printf(R"({"soldiers": %.1f, "logic_ms_mean": %.3f, "logic_ms_p99": %.3f, )"
                R"("library_ms_mean": %.3f)",
                Mean(alive), Mean(logic), Percentile99(logic),
                LibraryTime::Seconds() * 1000 / Frames);
    if (options.draw) {
        std::printf(R"(, "draw_ms_mean": %.3f, "draw_calls": %d)", Mean(drawing), mostDrawCalls);
    }
    std::printf("}\n");
    if (!options.shotFile.empty()) {
        session.SaveScreenshot(options.shotFile);
    }
    return session.Finish();
}

}  // namespace dralm::playtest
