#pragma once

#include <memory>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"

class dtCrowd;
struct dtCrowdAgent;

namespace dralm {

class GoingRound;

/// Moves the agents on one mesh. Paths are planned the moment they are asked for: the meshes are
/// small, and Detour's own queue would keep an army waiting for seconds.
class Crowd {
public:
    static constexpr int Capacity = 2048;

    explicit Crowd(NavMesh& mesh);
    ~Crowd();

    /// Makes sure that the agent is in the crowd where its object stands. False when it cannot be.
    bool Place(NavAgent& agent);
    void Remove(NavAgent& agent);
    /// Makes a placed agent head for its destination, or for nowhere.
    void Plan(NavAgent& agent);
    /// After the mesh has changed.
    void PlaceAgain(NavAgent& agent);

    /// All the agents must be running.
    void Advance(const std::vector<NavAgent*>& agents, float seconds);

private:
    dtCrowdAgent& Walker(const NavAgent& agent) const;
    std::optional<NavPoint> GoalFor(const Vec3& from, const Vec3& destination) const;
    void BeforeStep(const NavAgent& agent, float seconds) const;
    void ShoveAside(const NavAgent& giant, const std::vector<NavAgent*>& agents, float seconds);
    /// A walker whose way the giant bars goes round it rather than into it, squeezing by where
    /// it must.
    void GoRound(const dtCrowdAgent& giant, int slot, float seconds);
    /// 1 or -1, as `GoingRound` counts them.
    float SideToGoRound(const dtCrowdAgent& walker, int slot, const GoingRound& round);
    /// Whether the walker gets to each place of the arc by which it would go round on that side.
    bool HasRoom(const dtCrowdAgent& walker, const GoingRound& round, float side,
                 bool squeezing) const;
    /// Two walkers of a team that press into each other, as at the corner of a wall, step round
    /// each other, and where their ways run into one they take turns. The crowd's dodging gives
    /// up once they touch, and they would hold each other.
    void PassEachOther(const std::vector<NavAgent*>& agents, float seconds);
    /// Whether a walker that another of its side is to pass first gives way to it in this step.
    bool WaitsItsTurn(int slot, float seconds);
    void ShareOutDodging(const std::vector<NavAgent*>& agents);
    void AfterStep(NavAgent& agent, float seconds);

    NavMesh& m_mesh;
    std::unique_ptr<dtCrowd> m_crowd;
    std::int64_t m_steps = 0;
    /// Which way each agent goes round the giant that it touches, by slot, and where its way
    /// headed past the giant when it took that side.
    struct Rounding {
        float side = 0;
        std::int64_t step = 0;
        Vec3 next;
    };
    std::vector<Rounding> m_rounding;
    /// How long each agent has given way to others since it was last on its way, or has still to
    /// press on, by slot.
    struct Turn {
        float waited = 0;
        float pressing = 0;
    };
    std::vector<Turn> m_turns;
};

}  // namespace dralm
