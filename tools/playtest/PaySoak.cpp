// Walks the blue hero onto the pads of its camps again and again, and times how long each camp
// takes to start taking its stones. The enemy is kept out of the way, so that nothing but paying
// can occupy the hero, or, with enemies, fights at the camps while the hero cannot fall; a try
// with an enemy within the hero's reach does not count. Now and then the hero first waits just
// short of the camp's stone sign, where it seems to stand on the sign, and must not pay there.
#include <algorithm>
#include <cstdio>
#include <random>

#include "battle/buildings/BuildingBase.h"
#include "battle/buildings/BuildingController.h"
#include "battle/buildings/CampPad.h"
#include "battle/buildings/MilitaryCamp.h"
#include "battle/heroes/BuildBehavior.h"
#include "battle/heroes/CollectBehavior.h"
#include "battle/hub/DralmGameControl.h"
#include "battle/level/LevelStart.h"
#include "battle/soldiers/Soldier.h"
#include "battle/soldiers/SoldierController.h"
#include "battle/stones/Stone.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Screen.h"
#include "playtest/Commands.h"
#include "playtest/Hand.h"
#include "playtest/HeroPilot.h"
#include "progress/player/ObjPlayer.h"
#include "tables/Tables.h"

namespace dralm::playtest {
namespace {

constexpr float PadRadius = 4.5f;  // of the ring drawn around a camp
constexpr float CornerReach = 0.4f;
constexpr double WalkPatience = 20;  // seconds for a walk that should take a few
constexpr double PayPatience = 6;
constexpr int MostSoldiers = 24;   // of each side
constexpr double ShortWait = 1.5;  // just short of the sign, longer than a payment takes to start

struct Figures {
    int tries = 0;
    int failures = 0;
    int unreached = 0;
    int contested = 0;    // tries left out because an enemy was within the hero's reach
    int shortOfSign = 0;  // waits just short of a sign
    int paidShort = 0;    // of those, the ones in which the hero paid
    int unlit = 0;        // pads that did not light up under the hero, or did so off it
    double worstDelay = 0;
};

float Flat(const Vec3& a, const Vec3& b) {
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

/// Works the joystick as a thumb would, towards the corners of a path.
class Walker {
public:
    void Towards(const Character& hero, const Vec3& goal) {
        const std::vector<Vec3> corners = Navigation::FindPath(hero.Position(), goal).corners;
        m_way.assign(corners.rbegin(), corners.rend());
    }
    /// Keeps the finger pushing the hero towards the point, as a player who leans on a wall.
    void Lean(const Vec3& point) { m_way = {point}; }
    bool Arrived() const { return m_way.empty(); }

    void Step(const Character& hero) {
        while (!m_way.empty() && Flat(m_way.back(), hero.Position()) < CornerReach) {
            m_way.pop_back();
        }
        // A fallen hero forgets the finger, which has to touch again.
        if (m_way.empty() || !hero.CanMove()) {
            Lift();
            return;
        }
        if (!m_down) {
            m_down = true;
            Input::PostPointerDown(Thumb());
        }
        Input::PostPointerMove(JoystickPush(hero, Thumb(), m_way.back()));
    }

    void Lift() {
        if (m_down) {
            m_down = false;
            Input::PostPointerUp(Thumb());
        }
    }

private:
    static Vec2 Thumb() { return Screen::Size() * Vec2(0.5f, 0.3f); }

    std::vector<Vec3> m_way;
    bool m_down = false;
};

const LEVEL_DATA& LevelRow(int number) {
    for (const auto& entry : DICT_LEVEL::Para()) {
        if (entry.second.LEVEL == number) {
            return entry.second;
        }
    }
    throw std::invalid_argument("there is no level " + std::to_string(number));
}

int LevelCount() {
    int most = 0;
    for (const auto& entry : DICT_LEVEL::Para()) {
        most = std::max(most, entry.second.LEVEL);
    }
    return most;
}

/// No building can fall, so that the battle lasts; or, when `towersFall`, no camp, so that the
/// enemy razes the towers and moves on to the camps.
void MakeBuildingsLast(bool towersFall) {
    for (const Ref<BuildingBase>& building : Scenes::FindComponents<BuildingBase>()) {
        if (!towersFall || building->IsOfType(EBulidngType::MilitaryCamp)) {
            building->m_health.SetMaxHP(1e9f);
            building->m_health.SetHP(1e9f);
        }
    }
}

/// The enemy fights on, but every red unit that comes near the hero falls (unless `near` lets it
/// live), and soldiers beyond a small army on each side are taken off the field.
void KeepTheEnemyAway(Character& hero, bool near) {
    constexpr float Guard = 7;
    SoldierController& soldiers = *SoldierController::Instance();
    if (near) {
        hero.m_health.SetHP(hero.m_health.MaxHp());
    }
    for (const EAlignment side : {EAlignment::Blue, EAlignment::Red}) {
        const std::vector<Ref<Soldier>> army = *soldiers.GetSoldiers(side);
        for (std::size_t i = 0; i + MostSoldiers < army.size(); ++i) {
            if (army[i]->IsAlive()) {
                army[i]->TakeDamage(1e9f);
            }
        }
    }
    if (near) {
        return;
    }
    const Ref<Character> red = DralmGameControl::Instance()->GetCharacter(EAlignment::Red);
    if (red && red->IsAlive() && Flat(red->Position(), hero.Position()) < Guard) {
        red->TakeDamage(1e9f);
    }
    for (const Ref<Soldier>& soldier : *soldiers.GetSoldiers(EAlignment::Red)) {
        if (soldier->IsAlive() && Flat(soldier->Position(), hero.Position()) < Guard) {
            soldier->TakeDamage(1e9f);
        }
    }
}

bool EnemyInReach(const Character& hero) {
    for (const Ref<UnitMono>& unit : Scenes::FindComponents<UnitMono>()) {
        if (unit->IsAlive() && unit->Alignment() == EnemyOf(hero.Alignment()) &&
            Flat(unit->Position(), hero.Position()) < 4 + unit->Radius()) {
            return true;
        }
    }
    return false;
}

void GiveStones(Character& hero, int count) {
    const Ref<SceneObject> stone = LoadTemplate("Stones/Stone");
    for (int i = 0; i < count; ++i) {
        hero.AddStone(*stone->GetComponent<Stone>());
    }
}

void Describe(const Character& hero, MilitaryCamp& camp, const char* what, double delay) {
    const auto build = hero.GetComponent<BuildBehavior>();
    const auto collect = hero.GetComponent<CollectBehavior>();
    std::string others;
    for (const Ref<MilitaryCamp>& other : MilitaryCamp::OpenTo(hero.Alignment())) {
        if (other != &camp && build->IsCampInRange(other)) {
            others += (others.empty() ? "" : " ") + other->Object().Name();
        }
    }
    std::printf(R"({"failure": "%s", "delay": %.2f, "camp": "%s", "distance": %.2f, )"
                R"("also_in_reach": "%s", )"
                R"("in_reach": %s, "state": "%s", "building": %s, "collecting": %s, )"
                R"("stones": %d, "price": %d})"
                "\n",
                what, delay, camp.Object().Name().c_str(),
                Flat(hero.Position(), camp.m_building->Position()), others.c_str(),
                build->IsCampInRange(&camp) ? "true" : "false", EnumName(hero.State()).c_str(),
                build->IsBuilding() ? "true" : "false", collect->IsCollecting() ? "true" : "false",
                hero.m_charData->m_stoneCount, camp.m_soldierPrice);
}

class Soak {
public:
    Soak(Session& session, const PayOptions& options)
        : m_session(session), m_options(options),
          m_random(static_cast<std::mt19937::result_type>(options.seed)) {}

    Figures Level(int number, int tries) {
        Start(number);
        Character& hero = *DralmGameControl::Instance()->GetCharacter(EAlignment::Blue);
        const std::vector<Ref<MilitaryCamp>> camps = MilitaryCamp::OpenTo(EAlignment::Blue);
        Figures figures;
        for (int i = 0; i < tries && !m_session.HasFailed(); ++i) {
            const Ref<MilitaryCamp> camp = camps[i % camps.size()];
            Try(hero, *camp, figures);
        }
        m_walker.Lift();
        return figures;
    }

private:
    void Start(int number) {
        m_level = number;
        m_shotTaken = false;
        if (!m_booted) {
            m_session.Boot();
            Player().m_soldierMgr.UpgradeSoldierArcher();
            Player().m_soldierMgr.UpgradeSoldierMage();
            m_booted = true;
        }
        CommonHelper::StartLevel(&LevelRow(number), ELoadLevelOnNoSelect::DefaultLevel);
        m_session.FinishSwitch();
        Hand(m_session).Press("Prepare/Start");
        const Ref<Character> hero = DralmGameControl::Instance()->GetCharacter(EAlignment::Blue);
        m_session.RunUntil("the battle", [&] { return hero->IsGamePlaying(); });
        MakeBuildingsLast(m_options.enemies);
    }

    /// Runs a frame with the hero walking; false when the battle has gone.
    void Frame(Character& hero) {
        KeepTheEnemyAway(hero, m_options.enemies);
        m_walker.Step(hero);
        m_session.RunFrame();
    }

    bool WalkTo(Character& hero, const Vec3& goal, const Callback<bool()>& until = {}) {
        m_walker.Towards(hero, goal);
        for (const double deadline = Time::Now() + WalkPatience; !m_walker.Arrived();) {
            if (Time::Now() > deadline || (until && until())) {
                return !!until && until();
            }
            Frame(hero);
        }
        return true;
    }

    /// A point on the navigation mesh between the two distances from the camp's middle.
    std::optional<Vec3> Around(const MilitaryCamp& camp, float nearest, float farthest) {
        const Vec3 middle = camp.m_building->Position();
        for (int attempt = 0; attempt < 20; ++attempt) {
            const float angle = std::uniform_real_distribution<float>(0, 6.2831853f)(m_random);
            const float distance =
                std::uniform_real_distribution<float>(nearest, farthest)(m_random);
            const Vec3 wanted = middle + Vec3(std::cos(angle), 0, std::sin(angle)) * distance;
            const std::optional<Vec3> point = Navigation::NearestPoint(wanted, 1);
            if (point && Flat(*point, middle) >= nearest && Flat(*point, middle) <= farthest &&
                Navigation::FindPath(
                    DralmGameControl::Instance()->GetCharacter(EAlignment::Blue)->Position(),
                    *point)
                    .complete) {
                return point;
            }
        }
        return std::nullopt;
    }

    void Try(Character& hero, MilitaryCamp& camp, Figures& figures) {
        const Vec3 middle = camp.m_building->Position();
        while (!hero.CanMove()) {
            Frame(hero);
        }
        // Off the pad first, then on again from some side.
        if (const auto away = Around(camp, PadRadius + 2.5f, PadRadius + 8)) {
            WalkTo(hero, *away);
        }
        const std::optional<Vec3> spot =
            Around(camp, camp.m_building->Radius() + 0.9f, PadRadius - 0.3f);
        if (!spot) {
            ++figures.unreached;
            return;
        }
        const auto giveThePrice = [&] {
            if (!hero.HasStoneCount(camp.m_soldierPrice)) {
                // Often just the price, which may be less than a neighbour's.
                const int spare = std::max(0, std::uniform_int_distribution(-6, 6)(m_random));
                GiveStones(hero, camp.m_soldierPrice - hero.m_charData->m_stoneCount + spare);
            }
        };
        giveThePrice();
        if (std::uniform_int_distribution(0, 2)(m_random) == 0) {
            WaitShortOfTheSign(hero, camp, figures);
            giveThePrice();
        }
        int before = hero.m_charData->m_stoneCount;
        const auto paying = [&] {
            return hero.State() == ECharacterState::Build || hero.m_charData->m_stoneCount < before;
        };
        const Ref<CampPad> pad = camp.GetComponent<CampPad>();
        const auto onPad = [&] { return pad && pad->Holds(hero.Position()); };
        WalkTo(hero, *spot, onPad);
        if (!onPad()) {
            WalkTo(hero, *spot);
        }
        if (!onPad()) {
            ++figures.unreached;
            if (m_options.verbose) {
                std::printf(R"({"unreached": "%s", "distance": %.2f, "alive": %s, "playing": %s})"
                            "\n",
                            camp.Object().Name().c_str(), Flat(hero.Position(), middle),
                            hero.IsAlive() ? "true" : "false",
                            hero.IsGamePlaying() ? "true" : "false");
            }
            return;
        }
        const double arrived = Time::Now();
        // Stones paid into another camp on the way leave nothing to try.
        bool excused =
            !hero.HasStoneCount(camp.m_soldierPrice) && hero.State() != ECharacterState::Build;
        before = hero.m_charData->m_stoneCount;
        // Walks on to its spot on the pad and waits there, or leans on the wall.
        if (std::uniform_int_distribution(0, 1)(m_random) == 0) {
            m_walker.Lean(middle);
        }
        while (!paying() && Time::Now() - arrived < PayPatience) {
            const bool contested = EnemyInReach(hero);
            figures.contested += contested && !excused ? 1 : 0;
            excused = excused || contested || !hero.IsAlive();
            Frame(hero);
        }
        const double delay = Time::Now() - arrived;
        const bool started = paying();
        if (started && onPad() && !pad->IsLit()) {
            ++figures.unlit;
        }
        if (!m_options.shotFile.empty() && !m_shotTaken && started) {
            m_shotTaken = true;
            m_walker.Lift();             // the joystick would hide the pad
            m_session.RunSeconds(0.25);  // and the camera settle on the hero
            m_session.SaveScreenshot(m_options.shotFile + "-" + std::to_string(m_level) + ".png");
        }
        if (excused) {
            return;
        }
        ++figures.tries;
        figures.worstDelay = std::max(figures.worstDelay, delay);
        if (!started || delay > 1) {
            ++figures.failures;
            if (m_options.verbose) {
                Describe(hero, camp, started ? "late" : "never", delay);
            }
        }
        m_walker.Lift();
        // Pays for a while, and sometimes walks off in the middle of it.
        const double stay = std::uniform_real_distribution<double>(0, 2.5)(m_random);
        for (const double end = Time::Now() + stay; Time::Now() < end;) {
            Frame(hero);
        }
    }

    /// Walks to where the hero's body, seen from the camera behind it, covers the camp's stone
    /// sign while its feet stand off the pad, and waits there with the price in hand.
    void WaitShortOfTheSign(Character& hero, MilitaryCamp& camp, Figures& figures) {
        const Ref<CampPad> pad = camp.GetComponent<CampPad>();
        const Ref<SceneObject> ground = camp.Object().FindDescendant("Apron");
        if (!pad || !ground) {
            return;
        }
        const Vec3 wanted = ground->GetTransform().ToWorld({-6.2f, 0, 0});
        const std::optional<Vec3> point = Navigation::NearestPoint(wanted, 0.3f);
        const auto onAnyPad = [&](const Vec3& where) {
            return std::ranges::any_of(
                MilitaryCamp::OpenTo(hero.Alignment()), [&](const auto& each) {
                    const Ref<CampPad> other = each->template GetComponent<CampPad>();
                    return other && other->Holds(where);
                });
        };
        if (!point || onAnyPad(*point) || !Navigation::FindPath(hero.Position(), *point).complete) {
            return;
        }
        if (!WalkTo(hero, *point) || onAnyPad(hero.Position())) {
            return;
        }
        m_walker.Lift();
        for (const double deadline = Time::Now() + PayPatience;
             hero.State() != ECharacterState::Normal && Time::Now() < deadline;) {
            Frame(hero);
        }
        // It may have paid on its way here.
        if (!hero.HasStoneCount(camp.m_soldierPrice)) {
            GiveStones(hero, camp.m_soldierPrice - hero.m_charData->m_stoneCount);
        }
        const int before = hero.m_charData->m_stoneCount;
        bool paid = false;
        bool lit = false;
        for (const double end = Time::Now() + ShortWait; Time::Now() < end;) {
            Frame(hero);
            paid = paid || hero.State() == ECharacterState::Build ||
                   hero.m_charData->m_stoneCount < before;
            lit = lit || pad->IsLit();
        }
        ++figures.shortOfSign;
        figures.paidShort += paid ? 1 : 0;
        figures.unlit += lit ? 1 : 0;
        if (m_options.verbose && (paid || lit)) {
            Describe(hero, camp, paid ? "paid short of the sign" : "lit short of the sign", 0);
        }
    }

    Session& m_session;
    PayOptions m_options;
    std::mt19937 m_random;
    Walker m_walker;
    bool m_booted = false;
    bool m_shotTaken = false;
    int m_level = 0;
};

}  // namespace

int PaySoak(const SessionOptions& sessionOptions, const PayOptions& options) {
    Session session(sessionOptions);
    PayOptions seeded = options;
    seeded.seed = sessionOptions.seed;
    Soak soak(session, seeded);
    Figures all;
    const int last = options.levels > 0 ? options.levels : LevelCount();
    for (int level = 1; level <= last && !session.HasFailed(); ++level) {
        const Figures figures = soak.Level(level, options.tries);
        std::printf(R"({"level": %d, "tries": %d, "failures": %d, "unreached": %d, )"
                    R"("contested": %d, "short_of_sign": %d, "paid_short": %d, "unlit": %d, )"
                    R"("worst_delay": %.2f})"
                    "\n",
                    level, figures.tries, figures.failures, figures.unreached, figures.contested,
                    figures.shortOfSign, figures.paidShort, figures.unlit, figures.worstDelay);
        std::fflush(stdout);
        all.tries += figures.tries;
        all.failures += figures.failures;
        all.unreached += figures.unreached;
        all.contested += figures.contested;
        all.shortOfSign += figures.shortOfSign;
        all.paidShort += figures.paidShort;
        all.unlit += figures.unlit;
        all.worstDelay = std::max(all.worstDelay, figures.worstDelay);
    }
    std::printf(R"({"tries": %d, "failures": %d, "unreached": %d, "contested": %d, )"
                R"("short_of_sign": %d, "paid_short": %d, "unlit": %d, "worst_delay": %.2f})"
                "\n",
                all.tries, all.failures, all.unreached, all.contested, all.shortOfSign,
                all.paidShort, all.unlit, all.worstDelay);
    const int status = session.Finish();
    const bool failed = all.failures > 0 || all.unreached > 0 || all.paidShort > 0 || all.unlit > 0;
    return failed ? 1 : status;
}

}  // namespace dralm::playtest
