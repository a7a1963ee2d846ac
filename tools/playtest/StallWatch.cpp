#include "playtest/StallWatch.h"

#include "battle/hub/DralmGameControl.h"
#include "battle/monsters/MonsterManager.h"
#include "battle/soldiers/SoldierController.h"
#include "battle/soldiers/SoldierStates.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"

namespace dralm::playtest {
namespace {

/// How often the way of a unit that stands is looked at again.
constexpr double CheckInterval = 0.5;
/// Units closer than their radii and this touch, in a throng.
constexpr float QueueGap = 0.3f;

float FlatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec3(a.x - b.x, 0, a.z - b.z));
}

std::vector<Ref<Soldier>> Walkers() {
    std::vector<Ref<Soldier>> units;
    if (const Ref<SoldierController> armies = SoldierController::Instance()) {
        for (const EAlignment side : {EAlignment::Blue, EAlignment::Red}) {
            if (const auto* army = armies->GetSoldiers(side)) {
                units.insert(units.end(), army->begin(), army->end());
            }
        }
    }
    const Ref<DralmGameControl> hub = DralmGameControl::Instance();
    if (hub && hub->m_monsterMgr) {
        for (const EAlignment side : {EAlignment::Blue, EAlignment::Red}) {
            if (const Ref<Soldier> monster = hub->m_monsterMgr->GetMonster(side)) {
                units.push_back(monster);
            }
        }
    }
    return units;
}

const NavAgent* WalkingMover(const Soldier& unit) {
    if (!unit.IsAlive() || unit.StateData().m_soldierState != ESoldierState::Move ||
        unit.IsAttacking()) {
        return nullptr;
    }
    const Ref<NavAgent> mover = unit.GetComponent<NavAgent>();
    return mover && mover->IsRunning() && mover->HasPath() && !mover->IsStopped() &&
                   mover->Speed() > 0
               ? mover.Get()
               : nullptr;
}

float RadiusOf(const Soldier& unit) {
    const Ref<NavAgent> mover = unit.GetComponent<NavAgent>();
    return mover ? mover->Radius() : 0.5f;
}

bool IsStanding(const Soldier& unit) {
    return unit.IsAlive() && !WalkingMover(unit);
}

/// Whether there is room for the walker beside the giant, on either side of its heading.
bool HasRoomRound(const Soldier& giant, const Soldier& walker, const Vec3& heading,
                  const std::vector<Ref<Soldier>>& units) {
    const Vec3 across(-heading.z, 0, heading.x);
    const float offset = RadiusOf(giant) + RadiusOf(walker) + QueueGap;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 flank = giant.Position() + across * (side * offset);
        const auto ground = Navigation::NearestPoint(flank, QueueGap);
        const bool taken = std::ranges::any_of(units, [&](const Ref<Soldier>& other) {
            return other.Get() != &giant && other.Get() != &walker && IsStanding(*other) &&
                   FlatDistance(other->Position(), flank) < RadiusOf(*other) + RadiusOf(walker);
        });
        if (ground && !taken) {
            return true;
        }
    }
    return false;
}

/// Whether a unit that stands by design bars the way: one that touches the walker on the side it
/// heads for, or touches a walker ahead of it that it presses against, and so on. A giant bars it
/// only where there is no room to go round it.
bool IsQueueing(const Soldier& unit, const Vec3& heading, const std::vector<Ref<Soldier>>& units) {
    std::vector<const Soldier*> queue{&unit};
    std::vector<const Soldier*> seen{&unit};
    while (!queue.empty()) {
        const Soldier& front = *queue.back();
        queue.pop_back();
        for (const Ref<Soldier>& other : units) {
            if (std::ranges::find(seen, other.Get()) != seen.end() || !other->IsAlive()) {
                continue;
            }
            const Vec3 offset = other->Position() - front.Position();
            const float reach = RadiusOf(front) + RadiusOf(*other) + QueueGap;
            if (FlatDistance(other->Position(), front.Position()) > reach ||
                glm::dot(Vec3(offset.x, 0, offset.z), heading) <= 0) {
                continue;
            }
            if (IsStanding(*other) && (other->m_soldierType != ESoldierType::Monster ||
                                       !HasRoomRound(*other, front, heading, units))) {
                return true;
            }
            seen.push_back(other.Get());
            if (!IsStanding(*other)) {
                queue.push_back(other.Get());
            }
        }
    }
    return false;
}

bool IsWayOpen(const Soldier& unit, const NavAgent& mover, const std::vector<Ref<Soldier>>& units) {
    const Navigation::Path way = Navigation::FindPath(unit.Position(), mover.Destination());
    if (!way.complete || way.Length() <= StallWatch::ArrivedDistance || way.corners.size() < 2) {
        return false;
    }
    const Vec3 heading = Normalized(
        Vec3(way.corners[1].x - unit.Position().x, 0, way.corners[1].z - unit.Position().z));
    return !IsQueueing(unit, heading, units);
}

}  // namespace

void StallWatch::Step() {
    const double now = Time::Now();
    std::map<std::uint64_t, Track> tracks;
    const std::vector<Ref<Soldier>> units = Walkers();
    for (const Ref<Soldier>& unit : units) {
        const NavAgent* mover = WalkingMover(*unit);
        if (!mover) {
            continue;
        }
        auto known = m_tracks.find(unit->Id());
        Track track = known != m_tracks.end() ? known->second : Track{unit->Position(), now, now};
        if (FlatDistance(unit->Position(), track.anchor) > StallDistance) {
            track = {unit->Position(), now, now};
        } else if (now - track.checked >= CheckInterval) {
            if (IsWayOpen(*unit, *mover, units)) {
                track.checked = now;
            } else {
                track = {unit->Position(), now, now};
            }
        }
        if (now - track.since >= StallSeconds) {
            m_stalls += track.counted ? 0 : 1;
            track.counted = true;
            m_longest = std::max(m_longest, now - track.since);
        }
        tracks.emplace(unit->Id(), track);
    }
    m_tracks = std::move(tracks);
}

}  // namespace dralm::playtest
