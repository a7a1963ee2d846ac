#include "playtest/NovicePilot.h"

#include <limits>

#include "battle/buildings/BuildingBase.h"
#include "battle/buildings/MilitaryCamp.h"
#include "battle/heroes/Character.h"
#include "battle/heroes/MoveBehavior.h"
#include "battle/hub/DralmGameControl.h"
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
        m_hero = hero;
        m_nextDecision = 0;
    }
    m_seen.push_back({Time::Now(), hero->Position()});
    while (m_seen.front().time < Time::Now() - ReactionTime - GlimpseSpan) {
        m_seen.pop_front();
    }
    if (Time::Now() >= m_nextDecision) {
        m_nextDecision = Time::Now() + ThinkingTime;
        Decide(*hero);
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

    if (!m_camp || !m_camp->m_building->IsAlive() || !hero.HasStoneCount(m_camp->m_soldierPrice)) {
        m_camp = NearestAffordableCamp(hero);
    }
    if (m_camp) {
        m_goal = m_camp->m_building->Position();
        m_arrival = m_camp->m_building->Radius() + CampArrival;
    } else if (const std::optional<Vec3> stone = NearestStoneInView(hero)) {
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

std::optional<Vec3> NovicePilot::NearestStoneInView(const Character& hero) const {
    std::optional<Vec3> nearest;
    for (const Ref<Stone>& stone :
         Stone::FindAround(hero.Position(), FieldOfSearch, LayerMask::Of({"Resources"}))) {
        const Vec3 place = stone->GetTransform().Position();
        if (IsInView(place) &&
            (!nearest || Flat(place, hero.Position()) < Flat(*nearest, hero.Position()))) {
            nearest = place;
        }
    }
    return nearest;
}

Ref<MilitaryCamp> NovicePilot::NearestAffordableCamp(const Character& hero) const {
    Ref<MilitaryCamp> nearest;
    for (const Ref<MilitaryCamp>& camp : MilitaryCamp::OpenTo(EAlignment::Blue)) {
        if (hero.HasStoneCount(camp->m_soldierPrice) &&
            (!nearest || Flat(camp->m_building->Position(), hero.Position()) <
                             Flat(nearest->m_building->Position(), hero.Position()))) {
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
