/*
 * Steers the blue hero by choosing a goal a few times a second and following the path to it in
 * every frame. The goal is a stone to gather, a camp to pay or, when no camp is open, an enemy
 * building. Think turns it into a list of corners, and Steer pushes the joystick towards the next
 * one. An empty list means standing still, which lifts the finger.
 */
#include "playtest/HeroPilot.h"

#include <limits>

#include "battle/buildings/BuildingController.h"
#include "battle/buildings/MilitaryCamp.h"
#include "battle/heroes/BuildBehavior.h"
#include "battle/heroes/MoveBehavior.h"
#include "battle/hub/DralmCommon.h"
#include "battle/hub/DralmGameControl.h"
#include "battle/stones/Stone.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Screen.h"

namespace dralm::playtest {

namespace {

constexpr double ReactionTime = 0.25;
constexpr int FullLoad = 8;
constexpr float SightRadius = 80;
constexpr float CornerReach = 0.6f;

// Choices are weighed in units of walking distance.
constexpr float ShortDetour = 9;  // worth taking for one more stone before paying
constexpr float TowerReach = 11;
constexpr float TowerCost = 30;
constexpr float SoldierReach = 6;
constexpr float SoldierCost = 4;
constexpr float BacklogCost = 2;  // for each second of work that a camp still has
constexpr float HabitCost = 3;    // for each earlier visit, which keeps the army mixed

Vec2 ThumbRest() {
    return Screen::Size() * Vec2(0.5f, 0.3f);
}

float CostOfGoing(const Character& hero, const Vec3& goal) {
    // A path of 12 to a goal within reach of a red tower and of three red soldiers costs 12 + 30 +
    // 3 * 4 = 54. Only the goal's surroundings count, not the dangers along the way.
    float cost = Navigation::FindPath(hero.Position(), goal).Length();
    const auto tower = DralmGameControl::Instance()->m_buildingCtrl->GetNearestBuilding(
        EAlignment::Red, goal, EBulidngType::ArrowTower);
    if (tower && tower->IsInRange(goal, TowerReach)) {
        cost += TowerCost;
    }
    std::vector<Ref<Soldier>> enemies;
    DralmCommon::SearchSoldiers(EAlignment::Red, goal, enemies, SoldierReach);
    return cost + SoldierCost * static_cast<float>(enemies.size());
}

template <class T> struct Choice {
    void Consider(Ref<T> candidate, float itsCost) {
        if (itsCost < cost) {
            best = candidate;
            cost = itsCost;
        }
    }

    Ref<T> best;
    float cost = std::numeric_limits<float>::max();
};

Choice<Stone> NearestStone(const Character& hero) {
    Choice<Stone> choice;
    for (const Ref<Stone>& stone :
         Stone::FindAround(hero.Position(), SightRadius, LayerMask::Of({"Resources"}))) {
        const Vec3 place = stone->GetTransform().Position();
        // A path is no shorter than the straight line and the dangers only add to it, so a stone
        // whose straight distance reaches the best cost cannot win. This spares a path search.
        if (glm::distance(hero.Position(), place) < choice.cost) {
            choice.Consider(stone, CostOfGoing(hero, place));
        }
    }
    return choice;
}

bool CanPay(const Character& hero, Ref<MilitaryCamp> camp) {
    return camp && camp->m_building->IsAlive() && hero.HasStoneCount(camp->m_soldierPrice);
}

/// A point just outside the camp's wall, on the hero's side.
Vec3 Doorstep(const Character& hero, const BuildingBase& building) {
    const Vec3 outwards = Normalized(hero.Position() - building.Position());
    return building.Position() + outwards * building.Radius();
}

}  // namespace

void HeroPilot::Step() {
    const Ref<DralmGameControl> hub = DralmGameControl::Existing();
    const Ref<Character> hero = hub ? hub->GetCharacter(EAlignment::Blue) : nullptr;
    if (!hero || !hero->CanMove()) {
        Release();
        m_camp = nullptr;
        return;
    }
    // The visits belong to one hero's battle, so a new hero starts with no habits.
    if (m_hero != hero) {
        m_hero = hero;
        m_visits.clear();
    }
    if (Time::Now() >= m_nextThought) {
        m_nextThought = Time::Now() + ReactionTime;
        Think(*hero);
    }
    Steer(*hero);
}

void HeroPilot::Release() {
    // The flag makes a second call harmless: the pointer goes up just once for each time it went
    // down.
    if (m_fingerDown) {
        m_fingerDown = false;
        Input::PostPointerUp(ThumbRest());
    }
}

void HeroPilot::Think(const Character& hero) {
    m_way.clear();
    if (const std::optional<Vec3> goal = ChooseGoal(hero)) {
        const std::vector<Vec3> corners = Navigation::FindPath(hero.Position(), *goal).corners;
        // Stored back to front, so that Steer can drop a corner it has reached with pop_back.
        m_way.assign(corners.rbegin(), corners.rend());
    }
}

std::optional<Vec3> HeroPilot::ChooseGoal(const Character& hero) {
    // An errand lasts until the camp falls or the hero can no longer pay its price. Until then no
    // other goal is weighed, so the hero does not waver between camps.
    if (!CanPay(hero, m_camp)) {
        const Choice<Stone> stone = NearestStone(hero);
        const Ref<MilitaryCamp> camp = BestCamp(hero);
        const bool hasHalfLoad = hero.HasStoneCount(FullLoad / 2);
        // With 8 stones the hero pays at once. With 4 it pays if the next stone costs more than 9,
        // and with fewer only if that costs more than 30. Without a stone in sight the cost is the
        // largest float, which also means paying. The camp can still be null here, if none is
        // affordable.
        const bool shouldPay = hero.HasStoneCount(FullLoad) || stone.cost > TowerCost ||
                               (hasHalfLoad && stone.cost > ShortDetour);
        m_camp = shouldPay ? camp : nullptr;
        if (m_camp) {
            ++m_visits[m_camp->Id()];
        } else if (MilitaryCamp::OpenTo(EAlignment::Blue).empty()) {
            const auto building = DralmCommon::SearchBuilding(EAlignment::Red, hero.Position());
            return Doorstep(hero, *building);
        } else if (stone.cost <= TowerCost + ShortDetour) {
            // The limit of 39 also shuts out the case without a stone, where best is null.
            return stone.best->GetTransform().Position();
        } else {
            return std::nullopt;
        }
    }
    // Near enough to pay, the hero stands still and keeps its errand, so that the camp can go on
    // taking stones.
    if (hero.GetComponent<BuildBehavior>()->IsCampInRange(m_camp)) {
        return std::nullopt;
    }
    return Doorstep(hero, *m_camp->m_building);
}

Ref<MilitaryCamp> HeroPilot::BestCamp(const Character& hero) const {
    Choice<MilitaryCamp> choice;
    for (const Ref<MilitaryCamp>& camp : MilitaryCamp::OpenTo(EAlignment::Blue)) {
        if (CanPay(hero, camp)) {
            const auto visits = m_visits.find(camp->Id());
            const float habit = visits == m_visits.end() ? 0 : static_cast<float>(visits->second);
            // A camp holding 12 stones, at 3 a soldier and 2 seconds each, has 8 seconds of work
            // left, which adds 16 to its cost. Two earlier visits add 6 more.
            const float backlog = static_cast<float>(camp->StoneCount() / camp->m_soldierPrice) *
                                  camp->m_makeSoldierTime;
            choice.Consider(camp, CostOfGoing(hero, Doorstep(hero, *camp->m_building)) +
                                      BacklogCost * backlog + HabitCost * habit);
        }
    }
    return choice.best;
}

void HeroPilot::Steer(const Character& hero) {
    // More than one corner may be dropped at once, such as a first corner that lies where the hero
    // already stands.
    while (!m_way.empty() && glm::distance(m_way.back(), hero.Position()) < CornerReach) {
        m_way.pop_back();
    }
    if (m_way.empty()) {
        Release();
        return;
    }
    if (!m_fingerDown) {
        m_fingerDown = true;
        Input::PostPointerDown(ThumbRest());
    }
    Input::PostPointerMove(JoystickPush(hero, ThumbRest(), m_way.back()));
}

Vec2 JoystickPush(const Character& hero, Vec2 thumb, const Vec3& point) {
    const float reach = hero.GetComponent<MoveBehavior>()->m_touchInput.m_RadiusRound * 0.99f;
    // The ground is turned a quarter against the screen: a heading along +x pushes the finger
    // towards +y, and one along +z towards -x.
    const Vec3 heading = point - hero.Position();
    return thumb + Normalized(Vec2(-heading.z, heading.x)) * reach;
}

}  // namespace dralm::playtest
