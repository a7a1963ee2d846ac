#include "engine/navigation/Crowd.h"

#include <algorithm>
#include <array>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/LibraryTime.h"
#include "engine/navigation/GoingRound.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

/// An object this near to the mesh is pulled onto it, as when a hole opens under its feet.
constexpr float SnapDistance = 6;
constexpr float DestinationReach = 100;
/// Detour sizes its neighbour grid by this. Larger agents work, they only fill more cells.
constexpr float UsualRadius = 0.5f;
constexpr float NeighbourRange = 1;  // beyond the agent's own radius
constexpr float ArrivalDistance = 0.05f;
/// Finding a way between neighbours is the costly part of a step. Beyond this many, agents take
/// turns at it and hold their course in between.
constexpr int DodgersPerStep = 128;
/// In a throng the velocity changes with every frame; a facing that followed it at once would
/// shiver.
constexpr float TurnTime = 0.12f;
/// About the time in which a giant pushes others out of its way.
constexpr float ShoveTime = 0.08f;
constexpr float ShoveSlant = 10;  // degrees
/// A walker that has touched no giant for longer forgets the side on which it went round the last.
constexpr std::int64_t StepsSideIsKept = 1;
/// So does one whose way past the giant has shifted further since it took that side, as when it
/// goes after another target: the side taken for the old way may be the long way round now.
constexpr float WayOnShiftSideIsKept = 1;
/// The most polygons that one look along a giant's rim crosses.
constexpr int PolygonsAlongTheRim = 32;
/// Walkers no further apart than their radii and this press against each other: the crowd keeps
/// them from overlapping.
constexpr float TouchGap = 0.1f;
/// The longest that a walker gives way to others of its side before it gets on its way again. The
/// one that it waits for may be held itself, by the very walker that waits or by others; then it
/// presses on for as long.
constexpr float LongestWait = 1;
/// A walker that gets this share of its full step on is on its way.
constexpr float ShareOfAStepUnderWay = 0.25f;

Vec3 ToVector(const float* values) {
    return {values[0], values[1], values[2]};
}

/// Follows a walker over the mesh in straight lines from place to place.
class TrailOverMesh {
public:
    TrailOverMesh(const dtNavMeshQuery& query, const dtQueryFilter& filter, dtPolyRef polygon,
                  const Vec3& position)
        : m_query(query), m_filter(filter), m_polygon(polygon), m_last(position) {}

    /// True, and it is there, when it hits nothing on the way.
    bool Reaches(Vec3 point) {
        point.y = m_last.y;
        float hit = 0;
        std::array<float, 3> normal{};
        std::array<dtPolyRef, PolygonsAlongTheRim> crossed{};
        int count = 0;
        const dtStatus status =
            m_query.raycast(m_polygon, &m_last.x, &point.x, &m_filter, &hit, normal.data(),
                            crossed.data(), &count, static_cast<int>(crossed.size()));
        if (dtStatusFailed(status) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || hit <= 1 ||
            count == 0) {
            return false;
        }
        m_polygon = crossed[count - 1];
        m_last = point;
        return true;
    }

private:
    const dtNavMeshQuery& m_query;
    const dtQueryFilter& m_filter;
    dtPolyRef m_polygon;
    Vec3 m_last;
};

/// It reaches further than the others look, so to Detour they would be posts that it cannot move.
bool IsGiant(const dtCrowdAgent& walker) {
    return walker.params.radius > NeighbourRange;
}

/// An agent minds only its few nearest neighbours, so in a throng it need not look past them.
float RangeOfInterest(const dtCrowdAgent& walker) {
    if (IsGiant(walker)) {
        return 0.1f;  // it gives way to nobody
    }
    const float full = walker.params.radius + NeighbourRange;
    if (walker.nneis < DT_CROWDAGENT_MAX_NEIGHBOURS) {
        return full;
    }
    return std::min(full, std::sqrt(walker.neis[walker.nneis - 1].dist) + 0.1f);
}

}  // namespace

Crowd::Crowd(NavMesh& mesh)
    : m_mesh(mesh), m_crowd(std::make_unique<dtCrowd>()), m_rounding(Capacity), m_turns(Capacity) {
    if (!m_crowd->init(Capacity, UsualRadius, &mesh.Detour())) {
        throw std::bad_alloc();
    }
    dtObstacleAvoidanceParams avoidance = *m_crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 0.6f;  // the units are quick, and the field is small
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    m_crowd->setObstacleAvoidanceParams(0, &avoidance);
}

Crowd::~Crowd() = default;

dtCrowdAgent& Crowd::Walker(const NavAgent& agent) const {
    return *m_crowd->getEditableAgent(agent.m_slot);
}

bool Crowd::Place(NavAgent& agent) {
    const Vec3 position = agent.GetTransform().Position();
    if (agent.m_placedAt == position) {
        return agent.m_slot >= 0;
    }
    Remove(agent);
    agent.m_placedAt = position;
    const std::optional<NavPoint> start = m_mesh.Nearest(position, SnapDistance);
    if (!start) {
        return false;
    }
    dtCrowdAgentParams params{};
    params.radius = agent.m_radius;
    params.height = 2;
    params.collisionQueryRange = agent.m_radius + NeighbourRange;
    params.pathOptimizationRange = 20;
    params.userData = &agent;
    {
        const LibraryTime::Scope timed;
        agent.m_slot = m_crowd->addAgent(&start->position.x, &params);
    }
    if (agent.m_slot >= 0) {
        m_turns[agent.m_slot] = {};
        Plan(agent);
    }
    return agent.m_slot >= 0;
}

void Crowd::Remove(NavAgent& agent) {
    m_crowd->removeAgent(std::exchange(agent.m_slot, -1));
    agent.m_placedAt.reset();
}

void Crowd::PlaceAgain(NavAgent& agent) {
    agent.m_placedAt.reset();
    Place(agent);
}

std::optional<NavPoint> Crowd::GoalFor(const Vec3& from, const Vec3& destination) const {
    const std::optional<NavPoint> goal = m_mesh.Nearest(destination, DestinationReach);
    const float depth = goal ? glm::length(Flat(goal->position - destination)) : 0;
    if (depth <= 2 * UsualRadius) {
        return goal;
    }
    // The middle of a building is about as near to its back as to its front.
    const Vec3 nearer = MoveTowards(destination, from, depth / 2);
    return m_mesh.Nearest(nearer, DestinationReach);
}

void Crowd::Plan(NavAgent& agent) {
    dtCrowdAgent& walker = Walker(agent);
    const NavPoint start{ToVector(walker.npos), walker.corridor.getFirstPoly()};
    const std::optional<NavPoint> goal =
        agent.m_destination ? GoalFor(start.position, *agent.m_destination) : std::nullopt;
    if (!goal) {
        m_crowd->resetMoveTarget(agent.m_slot);
        walker.corridor.reset(start.polygon, walker.npos);
        return;
    }
    const dtPolyRef* known = walker.corridor.getPath();
    const std::vector<unsigned> corridor =
        walker.corridor.getLastPoly() == goal->polygon
            ? std::vector(known, known + walker.corridor.getPathCount())
            : m_mesh.Corridor(start, *goal);
    const Vec3 end = m_mesh.EndOf(corridor, *goal);
    walker.corridor.setCorridor(&end.x, corridor.data(), static_cast<int>(corridor.size()));
    walker.targetState = DT_CROWDAGENT_TARGET_VALID;
    walker.targetRef = corridor.back();
    dtVcopy(walker.targetPos, &end.x);
}

void Crowd::Advance(const std::vector<NavAgent*>& agents, float seconds) {
    for (NavAgent* agent : agents) {
        if (Place(*agent)) {
            BeforeStep(*agent, seconds);
        }
    }
    for (const NavAgent* agent : agents) {
        if (agent->m_slot >= 0 && IsGiant(Walker(*agent))) {
            ShoveAside(*agent, agents, seconds);
        }
    }
    PassEachOther(agents, seconds);
    ShareOutDodging(agents);
    {
        const LibraryTime::Scope timed;
        m_crowd->update(seconds, nullptr);
    }
    for (NavAgent* agent : agents) {
        if (agent->m_slot >= 0) {
            AfterStep(*agent, seconds);
        }
    }
}

void Crowd::BeforeStep(const NavAgent& agent, float seconds) const {
    dtCrowdAgent& walker = Walker(agent);
    const float left = dtVdist2D(walker.npos, walker.targetPos);
    const bool walks = walker.targetState == DT_CROWDAGENT_TARGET_VALID && !agent.m_stopped &&
                       agent.m_speed > 0 &&
                       left > std::max(agent.m_stoppingDistance, ArrivalDistance);
    // A walker a step or less short of a corner of its way has reached it. Left a hair short, the
    // crowd steers it at the corner in whatever way the hair points, and a giant's push can hold
    // it there.
    if (walks && walker.ncorners > 0 && !(walker.cornerFlags[0] & DT_STRAIGHTPATH_END) &&
        dtVdist2D(walker.npos, walker.cornerVerts) <= agent.m_speed * seconds) {
        // The corridor only reads the query, though it asks for one that it could change.
        walker.corridor.movePosition(walker.cornerVerts,
                                     const_cast<dtNavMeshQuery*>(m_crowd->getNavMeshQuery()),
                                     m_crowd->getFilter(0));
        dtVcopy(walker.npos, walker.corridor.getPos());
    }
    // Slow enough to brake before the goal, and never to step over it.
    const float braking = std::min(std::sqrt(2 * agent.m_acceleration * left), left / seconds);
    walker.params.maxSpeed = walks ? std::min(agent.m_speed, braking) : 0;
    walker.params.maxAcceleration = agent.m_acceleration;
    walker.params.collisionQueryRange = RangeOfInterest(walker);
    walker.params.updateFlags = 0;
    if (walks) {
        walker.params.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        // Alone, an agent has only walls to avoid, and its path does that better.
        if (agent.m_avoidance && walker.nneis > 0) {
            walker.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        }
    }
    dtVcopy(walker.vel, &agent.m_velocity.x);
    walker.vel[1] = 0;
}

void Crowd::ShoveAside(const NavAgent& giant, const std::vector<NavAgent*>& agents, float seconds) {
    const Vec3 center = ToVector(Walker(giant).npos);
    for (const NavAgent* agent : agents) {
        if (agent == &giant || agent->m_slot < 0) {
            continue;
        }
        float* position = Walker(*agent).npos;  // the step keeps it on the mesh
        const Vec3 away = Flat(ToVector(position) - center);
        const float overlap = giant.m_radius + agent->m_radius - glm::length(away);
        if (overlap > 0) {
            // A little to one side as well, or one that stands dead ahead would be carried along.
            const Vec3 direction = FromAngleAxis(ShoveSlant, Axis::Up) * Normalized(away);
            dtVmad(position, position, &direction.x, overlap * Clamp01(seconds / ShoveTime));
            GoRound(Walker(giant), agent->m_slot, seconds);
        }
    }
}

void Crowd::GoRound(const dtCrowdAgent& giant, int slot, float seconds) {
    dtCrowdAgent& walker = *m_crowd->getEditableAgent(slot);
    if (walker.params.maxSpeed <= 0) {
        return;
    }
    std::array<Vec3, DT_CROWDAGENT_MAX_CORNERS> corners;
    for (int corner = 0; corner < walker.ncorners; ++corner) {
        corners[corner] = ToVector(&walker.cornerVerts[corner * 3]);
    }
    const GoingRound round(ToVector(giant.npos), giant.params.radius, ToVector(walker.npos),
                           walker.params.radius, std::span(corners).first(walker.ncorners),
                           ToVector(walker.targetPos));
    if (round.Barring() <= 0) {
        return;
    }
    const float side = SideToGoRound(walker, slot, round);
    const Vec3 tangent = round.Tangent(side);
    dtVmad(walker.npos, walker.npos, &tangent.x,
           round.Stride(side, walker.params.maxSpeed * seconds));
}

float Crowd::SideToGoRound(const dtCrowdAgent& walker, int slot, const GoingRound& round) {
    // The side with room, and of two the one that it stands on. It keeps to its side for as long
    // as it touches the giant, its way runs on past the giant as it did, and there is room on it.
    // The giant's shove is soft, so it needs no more room than the rim.
    Rounding& rounding = m_rounding[slot];
    if (rounding.step + StepsSideIsKept < m_steps || rounding.side == 0 ||
        glm::length(Flat(round.Next() - rounding.next)) > WayOnShiftSideIsKept) {
        rounding.side = round.SideItStandsOn();
        rounding.next = round.Next();
    }
    if (!HasRoom(walker, round, rounding.side, false)) {
        // Where neither side has room all along, as beside the end of a wall or before the
        // building that the walker is after, it squeezes by.
        const bool other = HasRoom(walker, round, -rounding.side, false) ||
                           (!HasRoom(walker, round, rounding.side, true) &&
                            HasRoom(walker, round, -rounding.side, true));
        if (other) {
            rounding.side = -rounding.side;
        }
    }
    rounding.step = m_steps;
    return rounding.side;
}

bool Crowd::HasRoom(const dtCrowdAgent& walker, const GoingRound& round, float side,
                    bool squeezing) const {
    // From where the crowd last had it on the mesh, before this step's shove.
    TrailOverMesh trail(*m_crowd->getNavMeshQuery(), *m_crowd->getFilter(0),
                        walker.corridor.getFirstPoly(), ToVector(walker.corridor.getPos()));
    const int squeezes = squeezing ? GoingRound::SqueezeSteps : 0;
    for (const Vec3& bearing : round.Arc(side, squeezing)) {
        bool reached = false;
        for (int squeeze = 0; squeeze <= squeezes && !reached; ++squeeze) {
            reached = trail.Reaches(round.Place(bearing, squeeze));
        }
        if (!reached) {
            return false;
        }
    }
    return true;
}

void Crowd::PassEachOther(const std::vector<NavAgent*>& agents, float seconds) {
    // Towards the next corner of its way; zero for one that stands.
    const auto heading = [](const dtCrowdAgent& walker) {
        if (walker.params.maxSpeed <= 0 || walker.ncorners == 0 || IsGiant(walker)) {
            return Vec3();
        }
        return Normalized(Flat(ToVector(walker.cornerVerts) - ToVector(walker.npos)));
    };
    std::vector<std::pair<float*, Vec3>> steps;
    std::vector<dtCrowdAgent*> givingWay;
    for (const NavAgent* agent : agents) {
        if (agent->m_slot < 0) {
            continue;
        }
        const dtCrowdAgent& walker = Walker(*agent);
        const Vec3 ahead = heading(walker);
        if (ahead == Vec3()) {
            continue;
        }
        bool behindAnother = false;
        for (int index = 0; index < walker.nneis; ++index) {
            // The neighbours are those of the last step: one may have left the crowd since.
            const dtCrowdAgent& other = *m_crowd->getAgent(walker.neis[index].idx);
            if (!other.active ||
                static_cast<const NavAgent*>(other.params.userData)->m_team != agent->m_team) {
                continue;
            }
            const Vec3 between = Flat(ToVector(other.npos) - ToVector(walker.npos));
            const float distance = glm::length(between);
            if (distance <= 0 || distance > walker.params.radius + other.params.radius + TouchGap) {
                continue;
            }
            const Vec3 inward = between / distance;
            const float barred = glm::dot(ahead, inward);
            const Vec3 towards = heading(other);
            const float barring = glm::dot(towards, -inward);
            // Only where they meet and each bars the other: one that follows another, or walks
            // beside it the same way, waits its turn.
            if (barred <= 0 || barring <= 0) {
                continue;
            }
            if (glm::dot(towards, ahead) >= 0) {
                // Not head on, but where their ways run into one, as at the mouth of a gap: the
                // one that has the other more squarely ahead gives way for a step. Pressed against
                // the sides of the gap, neither would get in.
                const bool behind = barred > barring ||
                                    (barred == barring && agent->m_slot > walker.neis[index].idx);
                behindAnother |= behind && dtVdist2D(walker.cornerVerts, other.cornerVerts) <=
                                               walker.params.radius + other.params.radius;
                continue;
            }
            // Each to its own right, so that two that meet head on pass rather than mirror
            // each other's step.
            const Vec3 right(inward.z, 0, -inward.x);
            steps.emplace_back(Walker(*agent).npos,
                               right * (walker.params.maxSpeed * seconds * barred));
        }
        if (behindAnother && WaitsItsTurn(agent->m_slot, seconds)) {
            givingWay.push_back(&Walker(*agent));
        }
    }
    for (auto& [position, step] : steps) {
        dtVadd(position, position, &step.x);
    }
    for (dtCrowdAgent* walker : givingWay) {
        walker->params.maxSpeed = 0;
    }
}

bool Crowd::WaitsItsTurn(int slot, float seconds) {
    Turn& turn = m_turns[slot];
    if (turn.pressing > 0) {
        return false;
    }
    turn.waited += seconds;
    if (turn.waited <= LongestWait) {
        return true;
    }
    turn = {0, LongestWait};
    return false;
}

void Crowd::ShareOutDodging(const std::vector<NavAgent*>& agents) {
    const auto dodges = [this](const NavAgent* agent) {
        return agent->m_slot >= 0 &&
               (Walker(*agent).params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE);
    };
    const auto turns = (std::ranges::count_if(agents, dodges) - 1) / DodgersPerStep + 1;
    ++m_steps;
    for (const NavAgent* agent : agents) {
        if (dodges(agent) && (m_steps + agent->m_slot) % turns != 0) {
            Walker(*agent).params.updateFlags = 0;
            Walker(*agent).params.maxAcceleration = 0;
        }
    }
}

void Crowd::AfterStep(NavAgent& agent, float seconds) {
    const dtCrowdAgent& walker = Walker(agent);
    Turn& turn = m_turns[agent.m_slot];
    turn.pressing = std::max(0.0f, turn.pressing - seconds);
    const float headway =
        agent.m_placedAt ? glm::length(Flat(ToVector(walker.npos) - *agent.m_placedAt)) : 0;
    if (headway >= agent.m_speed * seconds * ShareOfAStepUnderWay) {
        turn.waited = 0;
    }
    agent.m_velocity = ToVector(walker.vel);
    if (const bool holdsCourse = walker.params.maxAcceleration == 0; !holdsCourse) {
        agent.m_desiredVelocity = walker.params.maxSpeed > 0 ? ToVector(walker.nvel) : Vec3();
    }

    Transform& transform = agent.GetTransform();
    transform.SetPosition(ToVector(walker.npos));
    if (agent.m_angularSpeed > 0 && agent.m_desiredVelocity != Vec3() &&
        SquaredLength(agent.m_velocity) > 0.01f) {
        const Vec3 forward = transform.Forward();
        const float yaw = std::atan2(forward.x, forward.z);
        const float wanted = std::atan2(agent.m_velocity.x, agent.m_velocity.z);
        const float most = agent.m_angularSpeed * DegreesToRadians * seconds;
        const float eased = std::remainder(wanted - yaw, 2 * Pi) * Clamp01(seconds / TurnTime);
        const float turn = std::clamp(eased, -most, most);
        transform.SetRotation(FromAngleAxis((yaw + turn) * RadiansToDegrees, Axis::Up));
    }
    agent.m_placedAt = transform.Position();
}

}  // namespace dralm
