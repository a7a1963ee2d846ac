/*
 * Finds walkers that make no headway although nothing excuses it. Each call of Step gathers the
 * soldiers and monsters, keeps a track for those that walk, and restarts a track when its unit
 * moves on or when its way proves blocked; a track that grows old enough is a stall. Whether a way
 * is open is worked out from paths over the navigation mesh and from a search through the units
 * that touch each other. The printing functions serve only the optional trace and change nothing
 * in the count.
 */
#include "playtest/StallWatch.h"

#include "battle/heroes/Character.h"
#include "battle/heroes/NPCBehavior.h"
#include "battle/heroes/NPCStates.h"
#include "battle/hub/DralmGameControl.h"
#include "battle/monsters/MonsterManager.h"
#include "battle/soldiers/SoldierController.h"
#include "battle/soldiers/SoldierStates.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace dralm::playtest {
namespace {

/// How often the way of a unit that stands is looked at again.
constexpr double CheckInterval = 0.5;
/// Units closer than their radii and this touch, in a throng.
constexpr float QueueGap = 0.3f;

float FlatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec3(a.x - b.x, 0, a.z - b.z));
}

// Both armies and each side's monster, whatever state they are in: callers sort out the dead and
// the standing themselves. Without a battle the list is simply empty.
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

// Null for a unit that does not walk, which covers the dead as well as those that stand, strike or
// have a stopped mover. The pointer is borrowed from the unit's component and is not meant to be
// kept between frames.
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

// The test for life is needed, as WalkingMover gives null for a dead unit too, and the dead take
// up no room.
bool IsStanding(const Soldier& unit) {
    return unit.IsAlive() && !WalkingMover(unit);
}

/// Whether the way keeps at least that far from the centre.
bool KeepsClear(const Navigation::Path& way, const Vec3& center, float distance) {
    if (!way.complete) {
        return false;
    }
    // Each stretch between two corners is measured by its point nearest to the centre, on the
    // ground plane. From (0, 0) to (4, 0) with the centre at (1, 2), part is 4 / 16 = 0.25, the
    // nearest point is (1, 0) and the distance 2, which still passes for a distance of 2.
    for (std::size_t corner = 1; corner < way.corners.size(); ++corner) {
        const Vec3& from = way.corners[corner - 1];
        const Vec3 along(way.corners[corner].x - from.x, 0, way.corners[corner].z - from.z);
        const float squared = glm::dot(along, along);
        const Vec3 toCenter(center.x - from.x, 0, center.z - from.z);
        // Clamping keeps the point on the stretch instead of on the endless line through it. Two
        // equal corners give a length of 0, where the division must not happen.
        const float part =
            squared > 0 ? std::clamp(glm::dot(toCenter, along) / squared, 0.0f, 1.0f) : 0.0f;
        if (FlatDistance(from + along * part, center) < distance) {
            return false;
        }
    }
    return true;
}

/// Whether there is room for the walker beside the giant, with no wall between, on either side of
/// its way past the giant: towards the first corner of its way that the giant does not cover. It
/// must get there from where it stands, and on from there, without passing through the giant.
bool HasRoomRound(const Soldier& giant, const Soldier& walker, Vec3 heading,
                  const std::vector<Ref<Soldier>>& units) {
    // From the giant's centre to where the walker's centre would pass: with radii of 1.5 and 0.5
    // that is 1.5 + 0.5 + 0.3 = 2.3.
    const float offset = RadiusOf(giant) + RadiusOf(walker) + QueueGap;
    std::optional<Vec3> beyond;
    if (const NavAgent* mover = WalkingMover(walker)) {
        const Navigation::Path way = Navigation::FindPath(walker.Position(), mover->Destination());
        // The first corner is skipped because it is the walker's own place, not somewhere to go.
        const auto past = std::find_if(
            way.corners.begin() + (way.corners.empty() ? 0 : 1), way.corners.end(),
            [&](const Vec3& corner) { return FlatDistance(corner, giant.Position()) > offset; });
        // A way that ends beside the giant has nothing beyond it to go round to.
        if (past == way.corners.end()) {
            return false;
        }
        // From here on the sides are taken across the line to that corner, not across the heading
        // that was passed in, which may point at a corner the giant covers.
        beyond = *past;
        const Vec3 ahead = *past - walker.Position();
        heading = Normalized(Vec3(ahead.x, 0, ahead.z));
    }
    // A quarter turn on the ground: a heading of (1, 0) gives (0, 1), so the two flanks lie on
    // opposite sides of the giant.
    const Vec3 across(-heading.z, 0, heading.x);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 flank = giant.Position() + across * (side * offset);
        // With open ground this way is about as long as the offset. A wall between makes it a
        // detour, so with an offset of 2.3 a way of 2.6 or more rules the flank out.
        const Navigation::Path there = Navigation::FindPath(giant.Position(), flank);
        const bool ground = Navigation::NearestPoint(flank, QueueGap) && there.complete &&
                            there.Length() < offset + QueueGap;
        // Only units that stand can take the flank; one that walks is expected to move off it. The
        // giant and the walker themselves must be left out, or they could block their own test.
        const bool taken = std::ranges::any_of(units, [&](const Ref<Soldier>& other) {
            return other.Get() != &giant && other.Get() != &walker && IsStanding(*other) &&
                   FlatDistance(other->Position(), flank) < RadiusOf(*other) + RadiusOf(walker);
        });
        // The walker starts pressed against the giant, so its way to the flank may graze it, as
        // near as a walker squeezes by: to the giant's own radius. Any nearer would take it
        // through the giant's body.
        const bool reached = KeepsClear(Navigation::FindPath(walker.Position(), flank),
                                        giant.Position(), RadiusOf(giant));
        const bool onward = !beyond || KeepsClear(Navigation::FindPath(flank, *beyond),
                                                  giant.Position(), RadiusOf(giant));
        if (ground && !taken && reached && onward) {
            return true;
        }
    }
    return false;
}

/// Whether a unit that stands by design bars the way: one that touches the walker on the side it
/// heads for, or touches a walker ahead of it that it presses against, and so on. A giant bars it
/// only where there is no room to go round it.
/// Towards the next corner of the way to its destination, when that is complete and longer than
/// one that has arrived.
std::optional<Vec3> Heading(const Soldier& unit, const NavAgent& mover) {
    const Navigation::Path way = Navigation::FindPath(unit.Position(), mover.Destination());
    // These cases have no heading, and so IsWayOpen reports no open way: the destination cannot be
    // reached, or the unit is near enough to count as arrived, or there is no corner to head for.
    if (!way.complete || way.Length() <= StallWatch::ArrivedDistance || way.corners.size() < 2) {
        return std::nullopt;
    }
    const Vec3 ahead = way.corners[1] - unit.Position();
    return Normalized(Vec3(ahead.x, 0, ahead.z));
}

// Searches outwards from the unit along the chain of walkers that press on one another, and ends
// with true at the first one that is held up by a standing unit. When the chain runs out without
// such a unit, nothing excuses the standstill.
bool IsQueueing(const Soldier& unit, const Vec3& heading, const std::vector<Ref<Soldier>>& units) {
    std::vector<std::pair<const Soldier*, Vec3>> queue{{&unit, heading}};
    std::vector<const Soldier*> seen{&unit};
    while (!queue.empty()) {
        const auto [front, frontHeading] = queue.back();
        queue.pop_back();
        for (const Ref<Soldier>& other : units) {
            // Each unit is looked at once at most, without which two walkers that press against
            // each other would keep the search going forever.
            if (std::ranges::find(seen, other.Get()) != seen.end() || !other->IsAlive()) {
                continue;
            }
            const Vec3 offset = other->Position() - front->Position();
            const float reach = RadiusOf(*front) + RadiusOf(*other) + QueueGap;
            // Only what touches the front unit and lies in the half plane ahead of it matters. Two
            // units of radius 0.5 touch up to 1.3 apart; one exactly abreast has a product of 0
            // and is passed over.
            if (FlatDistance(other->Position(), front->Position()) > reach ||
                glm::dot(Vec3(offset.x, 0, offset.z), frontHeading) <= 0) {
                continue;
            }
            const NavAgent* mover = WalkingMover(*other);
            // A standing soldier blocks at once, while a standing monster gets the costlier look
            // for room beside it. A monster that can be passed is marked as seen but does not
            // carry the search further, since it is not queueing itself.
            if (!mover && (other->m_soldierType != ESoldierType::Monster ||
                           !HasRoomRound(*other, *front, frontHeading, units))) {
                return true;
            }
            seen.push_back(other.Get());
            if (mover) {
                // A walker is followed in its own direction, as that is where its hindrance would
                // be. If it has no heading, the direction of the one behind it stands in.
                queue.emplace_back(other.Get(), Heading(*other, *mover).value_or(frontHeading));
            }
        }
    }
    return false;
}

bool IsWayOpen(const Soldier& unit, const NavAgent& mover, const std::vector<Ref<Soldier>>& units) {
    const std::optional<Vec3> heading = Heading(unit, mover);
    return heading && !IsQueueing(unit, *heading, units);
}

/// How far round a stalled walker its trace looks.
constexpr float TraceRange = 4;

// The first call only measures the text and the second writes it. The extra 1 is for the closing
// null, which lands on the one the string keeps behind its characters. Values go through C
// varargs, so strings must be passed as c_str().
template <class... Values> std::string Printed(const char* pattern, Values... values) {
    std::string text(std::snprintf(nullptr, 0, pattern, values...), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, values...);
    return text;
}

std::string Describe(const Vec3& point) {
    return Printed("(%.1f, %.1f)", point.x, point.z);
}

std::string Describe(const Soldier& unit) {
    std::string text =
        Printed("%llu %s %s %s at %s, r %.1f, %s", static_cast<unsigned long long>(unit.Id()),
                EnumName(unit.Alignment()).c_str(), EnumName(unit.m_soldierType).c_str(),
                unit.Object().Name().c_str(), Describe(unit.Position()).c_str(), RadiusOf(unit),
                EnumName(unit.StateData().m_soldierState).c_str());
    if (unit.IsAttacking()) {
        text += " striking";
    }
    if (const NavAgent* mover = WalkingMover(unit)) {
        text += " to " + Describe(mover->Destination()) + ", velocity " +
                Describe(mover->Velocity()) + ", desired " + Describe(mover->DesiredVelocity());
    }
    if (const Ref<UnitMono> target = unit.StateData().m_attackTarget) {
        text += ", target " + target->Object().Name() + " at " + Describe(target->Position());
    }
    return text;
}

// Writes the unit, its way corner by corner, and then whatever lies within TraceRange: living
// units, heroes and colliders. The way is searched afresh, so it shows the mesh as it is at this
// moment.
void Trace(std::FILE* out, const Soldier& unit, const std::vector<Ref<Soldier>>& units) {
    std::fprintf(out, "stall at %.1f s: %s\n", Time::Now(), Describe(unit).c_str());
    if (const NavAgent* mover = WalkingMover(unit)) {
        const Navigation::Path way = Navigation::FindPath(unit.Position(), mover->Destination());
        std::string corners;
        for (const Vec3& corner : way.corners) {
            corners += " " + Describe(corner);
        }
        std::fprintf(out, "  way%s%s, %.1f long\n", way.complete ? "" : " (incomplete)",
                     corners.c_str(), way.Length());
    }
    for (const Ref<Soldier>& other : units) {
        if (other.Get() != &unit && other->IsAlive() &&
            FlatDistance(other->Position(), unit.Position()) < TraceRange) {
            std::fprintf(out, "  %.1f away: %s\n", FlatDistance(other->Position(), unit.Position()),
                         Describe(*other).c_str());
        }
    }
    if (const Ref<DralmGameControl> hub = DralmGameControl::Instance()) {
        for (const EAlignment side : {EAlignment::Blue, EAlignment::Red}) {
            const Ref<Character> hero = hub->GetCharacter(side);
            if (hero && FlatDistance(hero->Position(), unit.Position()) < TraceRange) {
                std::string state;
                if (const Ref<NPCBehavior> npc = hero->GetComponent<NPCBehavior>()) {
                    state = " " + EnumName(npc->StateData().m_curState);
                }
                if (const Ref<NavAgent> agent = hero->GetComponent<NavAgent>()) {
                    state += Printed(", r %.1f%s%s to %s, velocity %s", agent->Radius(),
                                     agent->IsRunning() ? "" : " not running",
                                     agent->IsStopped() ? " stopped" : "",
                                     Describe(agent->Destination()).c_str(),
                                     Describe(agent->Velocity()).c_str());
                }
                std::fprintf(out, "  %.1f away: %s hero at %s%s\n",
                             FlatDistance(hero->Position(), unit.Position()),
                             EnumName(side).c_str(), Describe(hero->Position()).c_str(),
                             state.c_str());
            }
        }
    }
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(unit.Position(), TraceRange, LayerMask::All(), Triggers::Ignore)) {
        const SceneObject& object = collider->Object();
        const Ref<UnitMono> owner = object.GetComponentInParents<UnitMono>();
        // A collider without a unit above it is part of the scene. Those of soldiers and monsters
        // are left out, as units have had their own lines above, while those of other kinds of
        // unit are named with their owner.
        if (!owner) {
            std::fprintf(out, "  collider %s on layer %d at %s\n", object.Name().c_str(),
                         object.Layer(), Describe(object.GetTransform().Position()).c_str());
        } else if (!object.GetComponentInParents<Soldier>()) {
            std::fprintf(out, "  collider %s of %s at %s\n", object.Name().c_str(),
                         owner->Object().Name().c_str(),
                         Describe(object.GetTransform().Position()).c_str());
        }
    }
}

}  // namespace

void StallWatch::Step() {
    const double now = Time::Now();
    // Built anew in each step, so a unit that stops walking, dies or vanishes drops out by itself,
    // and its time starts from zero if it walks again.
    std::map<std::uint64_t, Track> tracks;
    const std::vector<Ref<Soldier>> units = Walkers();
    for (const Ref<Soldier>& unit : units) {
        const NavAgent* mover = WalkingMover(*unit);
        if (!mover) {
            continue;
        }
        auto known = m_tracks.find(unit->Id());
        Track track = known != m_tracks.end() ? known->second : Track{unit->Position(), now, now};
        // Kept because the track may be restarted below, which would lose both the counted mark
        // and the start that the trace needs for the end of a stall.
        const Track before = track;
        // The distance is taken from the anchor and not from the last frame, so a slow but steady
        // walker gets away from it in time, while one that jitters on the spot does not.
        if (FlatDistance(unit->Position(), track.anchor) > StallDistance) {
            track = {unit->Position(), now, now};
        } else if (now - track.checked >= CheckInterval) {
            // Path searches are spared by looking only every CheckInterval. An open way leaves the
            // start untouched; a blocked one restarts the whole track, so time spent in a queue
            // never adds up to a stall.
            if (IsWayOpen(*unit, *mover, units)) {
                track.checked = now;
            } else {
                track = {unit->Position(), now, now};
            }
        }
        if (m_trace && before.counted && !track.counted) {
            std::fprintf(m_trace, "stall of %llu ends after %.1f s: %s\n",
                         static_cast<unsigned long long>(unit->Id()), now - before.since,
                         Describe(*unit).c_str());
        }
        // This comes after the restarts, so a way found blocked in this very step cannot count. A
        // unit that stands from 10 s, with its way open at each look, is counted at 13 s and only
        // has its time extended afterwards.
        if (now - track.since >= StallSeconds) {
            m_stalls += track.counted ? 0 : 1;
            if (m_trace && !track.counted) {
                Trace(m_trace, *unit, units);
            }
            track.counted = true;
            m_longest = std::max(m_longest, now - track.since);
        }
        tracks.emplace(unit->Id(), track);
    }
    if (m_trace) {
        // Stalls that end because the unit left the list of walkers show up only in the old map,
        // so this has to run before that map is replaced.
        for (const auto& [id, track] : m_tracks) {
            if (track.counted && !tracks.contains(id)) {
                std::fprintf(m_trace, "stall of %llu ends after %.1f s: it no longer walks\n",
                             static_cast<unsigned long long>(id), now - track.since);
            }
        }
    }
    m_tracks = std::move(tracks);
}

}  // namespace dralm::playtest
