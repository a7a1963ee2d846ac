#include "playtest/NovicePilot.h"

#include <limits>

#include "battle/buildings/BuildingBase.h"
#include "battle/buildings/BuildingController.h"
#include "battle/buildings/MilitaryCamp.h"
#include "battle/heroes/Character.h"
#include "battle/heroes/MoveBehavior.h"
#include "battle/hub/DralmGameControl.h"
#include "battle/soldiers/Soldier.h"
#include "battle/soldiers/SoldierController.h"
#include "battle/stones/Stone.h"
#include "battle/stones/StoneManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace dralm::playtest {

namespace {

constexpr double ThinkingTime = 0.5;   // between two decisions
constexpr double ReactionTime = 0.25;  // from seeing to moving the hand
constexpr double GlimpseSpan = 0.1;    // over which it judges the hero's pace
constexpr float Anticipation = 0.7f;   // of its own lateness that it makes up for when stopping
constexpr float AimSpread = 0.17f;     // radians, about 10 degrees
constexpr float HandSpeed = 900;       // screen pixels a second
constexpr float PressSpread = 25;      // screen pixels around the hero
constexpr float StoneArrival = 0.8f;
constexpr float FieldArrival = 1.5f;
constexpr float CampArrival = 1.3f;  // beyond the wall
constexpr float FieldOfSearch = 80;
constexpr float CornerReach = 1.2f;
// How a person who has never seen the game plays, from battles played by hand.
constexpr double FirstLookMin = 5;  // seconds until it has found the stones and a camp
constexpr double FirstLookMax = 12;
constexpr int LoadMin = 4;  // stones it gathers before it goes to pay
constexpr int LoadMax = 8;
constexpr float AlarmRadius = 9;        // an enemy this near a blue building alarms it
constexpr double AlarmReactionMin = 3;  // seconds from seeing an attack to answering it
constexpr double AlarmReactionMax = 7;
constexpr double LookAwayAtFirst = 0.4;  // the chance, at each decision, that it looks away
constexpr double LookAwayAtLast = 0.2;   // once it has played enough
constexpr double Learning = 0.03;        // less looking away with each battle played
constexpr double LookAwayMin = 1;        // seconds
constexpr double LookAwayMax = 3;

Vec2 ThumbRest() {
    return Screen::Size() * Vec2(0.5f, 0.3f);
}

/// Where the point is on the screen; empty when it is behind the camera.
std::optional<Vec2> OnScreen(const Vec3& point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const Vec3 screen = camera->WorldToScreenPoint(point);
    if (screen.z <= 0) {
        return std::nullopt;
    }
    return Vec2(screen);
}

bool IsInView(const Vec3& point) {
    const std::optional<Vec2> screen = OnScreen(point);
    const Vec2 size = Screen::Size();
    return screen && screen->x >= 0 && screen->y >= 0 && screen->x <= size.x && screen->y <= size.y;
}

Vec2 Rotated(const Vec2& v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// The way from one point of the field to another as it looks on the screen.
Vec2 ScreenDirection(const Vec3& from, const Vec3& to) {
    const std::optional<Vec2> start = OnScreen(from);
    const std::optional<Vec2> end = OnScreen(to);
    if (start && end && glm::distance(*start, *end) > 1) {
        return Normalized(*end - *start);
    }
    // Joystick up walks along +x and right along -z.
    const Vec3 heading = to - from;
    return Normalized(Vec2(-heading.z, heading.x));
}

float Flat(const Vec3& a, const Vec3& b) {
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

}  // namespace

void NovicePilot::Step() {
    const Ref<DralmGameControl> hub = DralmGameControl::Existing();
    const Ref<Character> hero = hub ? hub->GetCharacter(EAlignment::Blue) : nullptr;
    if (!hero || !hero->CanMove()) {
        Release();
        m_goal.reset();
        m_way.clear();
        m_camp = nullptr;
        m_seen.clear();
        return;
    }
    if (m_hero != hero) {
        // A new battle: it looks around before it knows where to go.
        m_hero = hero;
        ++m_battles;
        m_nextDecision = Time::Now() + Draw(FirstLookMin, FirstLookMax);
        m_load = DrawLoad();
        m_answerAt.reset();
    }
    m_seen.push_back({Time::Now(), hero->Position()});
    while (m_seen.front().time < Time::Now() - ReactionTime - GlimpseSpan) {
        m_seen.pop_front();
    }
    if (Time::Now() >= m_nextDecision) {
        m_nextDecision = Time::Now() + ThinkingTime;
        // Now and then it looks at the fight, the bars or the counters instead of steering; less
        // so with each battle it has played.
        const double lookAway = std::max(LookAwayAtLast, LookAwayAtFirst - Learning * m_battles);
        if (std::uniform_real_distribution<double>(0, 1)(m_random) < lookAway) {
            m_nextDecision = Time::Now() + Draw(LookAwayMin, LookAwayMax);
            m_goal.reset();
            m_way.clear();
        } else {
            Decide(*hero);
        }
    }
    Steer(*hero);
}

void NovicePilot::Release() {
    if (m_fingerDown) {
        m_fingerDown = false;
        Input::PostPointerUp(m_finger);
    }
}

void NovicePilot::Decide(const Character& hero) {
    std::normal_distribution<float> aim(0, AimSpread);
    std::uniform_real_distribution<float> drag(0.7f, 1.4f);
    m_aimError = aim(m_random);
    m_dragLength = drag(m_random);

    NoticeAttack();
    if (m_camp && (!m_camp->m_building->IsAlive() || !hero.HasStoneCount(m_camp->m_soldierPrice))) {
        m_camp = nullptr;
        m_load = DrawLoad();  // paid out: off for another load
    }
    const int carried = hero.m_charData->m_stoneCount;
    const std::optional<Vec3> stone = StoneInView(hero);
    if (!m_camp && m_answerAt && Time::Now() >= *m_answerAt) {
        m_camp = NearestAffordableCamp(hero, m_alarmAt);  // to the camp under attack
    }
    if (!m_camp && (carried >= m_load || (carried > 0 && !stone))) {
        m_camp = NearestAffordableCamp(hero, hero.Position());
    }
    if (m_camp) {
        m_goal = m_camp->m_building->Position();
        m_arrival = m_camp->m_building->Radius() + CampArrival;
    } else if (stone) {
        m_goal = *stone;
        m_arrival = StoneArrival;
    } else {
        // The fields were on the screen before the start, and their ground stays marked.
        m_goal.reset();
        float nearest = std::numeric_limits<float>::max();
        for (const Ref<StoneManager>& field : Scenes::FindComponents<StoneManager>()) {
            const Vec3 place = field->GetTransform().Position();
            if (Flat(place, hero.Position()) < nearest) {
                nearest = Flat(place, hero.Position());
                m_goal = place;
            }
        }
        m_arrival = FieldArrival;
    }
    // It sees the way around what stands in between.
    m_way.clear();
    if (m_goal) {
        m_way = Navigation::FindPath(hero.Position(), *m_goal).corners;
        m_way.push_back(*m_goal);
    }
}

std::optional<Vec3> NovicePilot::StoneInView(const Character& hero) {
    // It keeps to the stone it chose while that lies there; then it picks any other in sight, not
    // the nearest, and so wanders.
    if (m_stone && !m_stone->IsUsedUp() && m_stone->Object().IsActiveInHierarchy() &&
        IsInView(m_stone->GetTransform().Position())) {
        return m_stone->GetTransform().Position();
    }
    std::vector<Ref<Stone>> seen;
    for (const Ref<Stone>& stone :
         Stone::FindAround(hero.Position(), FieldOfSearch, LayerMask::Of({"Resources"}))) {
        if (!stone->IsUsedUp() && IsInView(stone->GetTransform().Position())) {
            seen.push_back(stone);
        }
    }
    if (seen.empty()) {
        m_stone = nullptr;
        return std::nullopt;
    }
    m_stone = seen[std::uniform_int_distribution<std::size_t>(0, seen.size() - 1)(m_random)];
    return m_stone->GetTransform().Position();
}

void NovicePilot::NoticeAttack() {
    const Ref<DralmGameControl> hub = DralmGameControl::Existing();
    const std::vector<Ref<Soldier>>* enemies =
        SoldierController::Instance()->GetSoldiers(EAlignment::Red);
    if (!enemies) {
        return;
    }
    std::optional<Vec3> attacked;
    for (const Ref<BuildingBase>& building :
         hub->m_buildingCtrl->GetBuildings(EAlignment::Blue, EBulidngType::None)) {
        if (!building->IsAlive() || !IsInView(building->Position())) {
            continue;
        }
        for (const Ref<Soldier>& enemy : *enemies) {
            if (enemy->IsAlive() && Flat(enemy->Position(), building->Position()) < AlarmRadius &&
                IsInView(enemy->Position())) {
                attacked = building->Position();
            }
        }
    }
    if (!attacked) {
        m_answerAt.reset();
    } else if (!m_answerAt) {
        m_answerAt = Time::Now() + Draw(AlarmReactionMin, AlarmReactionMax);
        m_alarmAt = *attacked;
    }
}

double NovicePilot::Draw(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(m_random);
}

int NovicePilot::DrawLoad() {
    return std::uniform_int_distribution<int>(LoadMin, LoadMax)(m_random);
}

Ref<MilitaryCamp> NovicePilot::NearestAffordableCamp(const Character& hero, const Vec3& to) const {
    Ref<MilitaryCamp> nearest;
    for (const Ref<MilitaryCamp>& camp : MilitaryCamp::OpenTo(EAlignment::Blue)) {
        if (camp->m_building->IsAlive() && hero.HasStoneCount(camp->m_soldierPrice) &&
            (!nearest ||
             Flat(camp->m_building->Position(), to) < Flat(nearest->m_building->Position(), to))) {
            nearest = camp;
        }
    }
    return nearest;
}

void NovicePilot::Steer(const Character& hero) {
    // It acts on what it saw a reaction time ago, and guesses from the hero's pace then where the
    // hero is by now.
    const auto found = std::ranges::find_if(
        m_seen, [](const Glimpse& glimpse) { return glimpse.time >= Time::Now() - ReactionTime; });
    const Glimpse& seen = found == m_seen.end() ? m_seen.back() : *found;
    const Glimpse& earlier = m_seen.front();
    Vec3 guess = seen.hero;
    if (seen.time > earlier.time) {
        const Vec3 pace = (seen.hero - earlier.hero) / static_cast<float>(seen.time - earlier.time);
        guess += pace * static_cast<float>(Time::Now() - seen.time) * Anticipation;
    }
    if (!m_goal || Flat(guess, *m_goal) < m_arrival) {
        Release();
        return;
    }
    const float radius = hero.GetComponent<MoveBehavior>()->m_touchInput.m_RadiusRound;
    while (m_way.size() > 1 && Flat(seen.hero, m_way.front()) < CornerReach) {
        m_way.erase(m_way.begin());
    }
    const Vec2 direction = Rotated(ScreenDirection(seen.hero, m_way.front()), m_aimError);
    if (!m_fingerDown) {
        const std::optional<Vec2> heroOnScreen = OnScreen(seen.hero);
        PutFingerDown(heroOnScreen ? *heroOnScreen : ThumbRest());
    }
    const Vec2 wanted = m_joystickCentre + direction * (radius * m_dragLength);
    const Vec2 step = wanted - m_finger;
    const float reach = HandSpeed * Time::Delta();
    MoveFinger(glm::length(step) <= reach ? wanted : m_finger + Normalized(step) * reach);
    // The base follows a finger that is dragged beyond its rim.
    const Vec2 offset = m_finger - m_joystickCentre;
    if (glm::length(offset) > radius) {
        m_joystickCentre = m_finger - Normalized(offset) * radius;
    }
}

void NovicePilot::PutFingerDown(const Vec2& near) {
    std::uniform_real_distribution<float> spread(-PressSpread, PressSpread);
    Vec2 point = near + Vec2(spread(m_random), spread(m_random));
    if (Canvas::HitTest(point)) {
        point = ThumbRest();  // not on a button
    }
    m_fingerDown = true;
    m_finger = point;
    m_joystickCentre = point;
    Input::PostPointerDown(point);
}

void NovicePilot::MoveFinger(const Vec2& to) {
    m_finger = to;
    Input::PostPointerMove(to);
}

}  // namespace dralm::playtest
