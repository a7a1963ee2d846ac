/*
 * Builds fields from YAML, with ground to walk on, walls and obstacles, and judges path queries
 * and agents by where they end up after a stretch of frames. Most expected numbers follow from the
 * geometry in the scene text plus the clearance an agent keeps from edges, so a change to a size
 * or a position there moves the limits in the checks. Agents are given destinations once the field
 * stands, and frames must run before their positions mean anything.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

class NavigationTest : public EngineTest {
protected:
    /// A wall across the middle, with a gate in it, and a camp on either side.
    void AddField() {
        // The walls leave z from -5 to 5 open at x = 0. Gate spans z from -6 to 6, so once active
        // it overlaps both walls and closes the field from edge to edge; the ground ends at z =
        // -17 and 17.
        AddScene(R"(
- {name: Ground, layer: Ground, NavSurface: {}, BoxCollider: {center: [0, -1, 0], size: [64, 2, 34]}}
- {name: North, layer: Obstacle, position: [0, 1, 11], BoxCollider: {size: [0.1, 2, 12]}}
- {name: South, layer: Obstacle, position: [0, 1, -11], BoxCollider: {size: [2, 2, 12]}}
- {name: Rock, layer: Obstacle, position: [-10, 0, 0], SphereCollider: {radius: 2}}
- {name: Gate, active: false, NavObstacle: {size: [2, 2, 12]}}
- {name: Camp, position: [12, 0, 0], NavObstacle: {size: 5}})");
    }

    static Ref<NavAgent> AddAgent(const Vec3& position) {
        const Ref<NavAgent> agent = SceneObject::Create("Walker")->AddComponent<NavAgent>();
        agent->GetTransform().SetPosition(position);
        agent->SetSpeed(10);
        return agent;
    }

    static float Distance(Ref<NavAgent> agent, const Vec3& point) {
        return glm::distance(agent->GetTransform().Position(), point);
    }

    /// Each agent is given a slightly different destination in every frame.
    std::vector<Vec3> MarchArmy() {
        AddField();
        std::vector<std::pair<Ref<NavAgent>, Vec3>> army;
        for (int i = 0; i < 200; ++i) {
            // Integer division makes ten ranks of twenty: i = 45 is rank 2, file 5, so x = 2 * 1.3
            // + 18 = 20.6 and z = 5 * 1.5 - 14 = -6.5.
            const Vec3 place(i / 20 * 1.3f + 18, 0, i % 20 * 1.5f - 14);
            // Starting from the mirror image of its place, each walker has to cross the middle,
            // where all ways run together in the one opening.
            army.emplace_back(AddAgent(-place + Random().InsideUnitSphere() * 0.2f), place);
        }
        std::vector<Vec3> positions;
        for (int frame = 0; frame < 900; ++frame) {
            for (const auto& [agent, place] : army) {
                agent->SetDestination(place + Vec3(0, 0, frame % 2 * 0.01f));
            }
            RunFrames();
            positions.clear();
            int moving = 0;
            for (const auto& [agent, place] : army) {
                positions.push_back(agent->GetTransform().Position());
                moving += agent->DesiredVelocity() != Vec3();
                // One metre up, the tiny sphere clears the ground, whose top is at y = 0, so a hit
                // means that the walker stands in a wall or the rock. Camp has no collider and
                // goes unnoticed here.
                EXPECT_TRUE(Physics::OverlapSphere(positions.back() + Axis::Up, 0.05f).empty());
            }
            EXPECT_TRUE(frame > 0 || moving == 200) << moving << " set off at once";
        }
        return positions;
    }
};

TEST_F(NavigationTest, AnArmyCrossesTheFieldRoundObstaclesTheSameWayTwice) {
    const std::vector<Vec3> positions = MarchArmy();
    for (const Vec3& position : positions) {
        EXPECT_GT(position.x, 14);
        EXPECT_NEAR(position.y, 0, 0.001f);
    }
    Restart();
    // The comparison is exact, so the jitter drawn from Random and every step of the march have to
    // repeat to the last bit after a restart.
    EXPECT_EQ(MarchArmy(), positions);
}

TEST_F(NavigationTest, NearestPointsKeepOutOfObstaclesAndWithinReach) {
    EXPECT_FALSE(Navigation::NearestPoint({}, 100));
    AddField();
    // The point hangs 9 above the ground, so a reach of 10 finds the spot below it and a reach of
    // 8 finds nothing.
    EXPECT_LT(glm::distance(*Navigation::NearestPoint({5, 9, 3}, 10), Vec3(5, 0, 3)), 0.001f);
    EXPECT_FALSE(Navigation::NearestPoint({5, 9, 3}, 8));
    // Camp's near side is at 12 - 2.5 = 9.5 and the ground ends at 32; both expected values lie
    // half a metre clear of the edge.
    EXPECT_NEAR(Navigation::NearestPoint({11, 0, 0}, 100)->x, 9, 0.3f);
    EXPECT_NEAR(Navigation::NearestPoint({90, 0, 3}, 100)->x, 31.5f, 0.3f);
    EXPECT_FALSE(Navigation::NearestPoint(Vec3(std::numeric_limits<float>::max()), 100));
}

TEST_F(NavigationTest, ADestinationInsideABuildingLeadsToTheSideThatFacesTheAgent) {
    AddField();
    for (const Vec3& side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
        const Vec3 camp(12, 0, 0);
        // For side (1, 0, 0) the agent starts at x = 21 and has to stop near x = 15, which is the
        // camp's half width of 2.5 plus half a metre of clearance.
        const Ref<NavAgent> agent = AddAgent(camp + side * 9.0f);
        agent->SetDestination(camp);
        RunSeconds(2);
        EXPECT_LT(Distance(agent, camp + side * 3.0f), 0.4f);
        EXPECT_LT(AngleBetween(agent->GetTransform().Forward(), -side), 15);
        EXPECT_EQ(agent->Velocity(), Vec3());
    }
}

TEST_F(NavigationTest, ObstaclesCloseAndOpenTheWayOfAgentsUnderWay) {
    AddField();
    const Vec3 start(-5, 0, 12);
    const Vec3 goal(5, 0, 12);
    EXPECT_TRUE(Navigation::FindPath(start, goal).complete);
    // The way rounds the wall's end at z = 5 with half a metre to spare, by about (-0.55, 4.5) and
    // (0.55, 4.5): 2 * 8.72 + 1.1 = 18.5.
    EXPECT_NEAR(Navigation::FindPath(start, goal).Length(), 18.5f, 1);

    const Ref<NavAgent> agent = AddAgent(start);
    // The bystander stands where Gate will appear, between x = -1 and 1, and has to be moved out
    // of it without any destination of its own.
    const Ref<NavAgent> bystander = AddAgent({-0.3f, 0, -2});
    agent->SetDestination(goal);
    RunFrames(5);
    Object("Gate").SetActive(true);
    EXPECT_FALSE(Navigation::FindPath(start, goal).complete);
    RunSeconds(3);
    EXPECT_LT(agent->GetTransform().Position().x, 0);
    EXPECT_LT(bystander->GetTransform().Position().x, -1);

    // The agent gets no new order: it has to remember its goal while the way is shut and set off
    // again when it opens.
    Destroy(&Object("Gate"));
    RunSeconds(3);
    EXPECT_LT(Distance(agent, goal), 0.1f);
}

TEST_F(NavigationTest, AnAgentObeysStopSpeedVelocityAndWarp) {
    AddField();
    const Ref<NavAgent> agent = AddAgent({4, 0, 10});
    agent->SetDestination({30, 0, 10});
    RunSeconds(0.5);
    EXPECT_NEAR(agent->Velocity().x, 10, 0.01f);
    agent->SetStopped(true);
    RunSeconds(0.5);
    EXPECT_EQ(agent->Velocity(), Vec3());
    const Vec3 stoppedAt = agent->GetTransform().Position();

    // Kept up, this speed would carry the agent 6 m in half a second; about 1.1 m is expected, as
    // a stopped agent brakes.
    agent->SetVelocity({0, 0, 12});
    RunSeconds(0.5);
    EXPECT_LT(Distance(agent, stoppedAt + Vec3(0, 0, 1.1f)), 0.1f) << "a push dies down";

    agent->SetStopped(false);
    agent->GetTransform().SetPosition({28, 0, -10});
    RunSeconds(3);
    EXPECT_LT(Distance(agent, {30, 0, 10}), 0.1f) << "a moved agent keeps its destination";

    EXPECT_FALSE(agent->Warp({200, 0, 0}));
    // The origin is open ground, so the refusal comes from the state the agent is in after the
    // failed Warp. The next Warp puts it back on the mesh.
    EXPECT_FALSE(agent->SetDestination({}));
    EXPECT_TRUE(agent->Warp({-20, 0, 0}));
    RunSeconds(0.5);
    EXPECT_LT(Distance(agent, {-20, 0, 0}), 0.001f);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->IsOnMesh());
}

TEST_F(NavigationTest, TwoAgentsMeetingAtTheCornerOfAWallPassEachOther) {
    // One walks round the corner of a thicket one way, heedless of others as a hero is, and one
    // the other way; they reach the corner together, or nearly so.
    for (const float lead : {-0.7f, -0.4f, 0.0f, 0.1f}) {
        Restart();
        AddScene(R"(
- {name: Ground, layer: Ground, NavSurface: {}, BoxCollider: {center: [0, -1, 0], size: [64, 2, 34]}}
- {name: Wood, layer: Obstacle, BoxCollider: {center: [0, 1, 0], size: [14, 2, 6]}}
- {name: Pusher, position: [1, 0, 3.7], NavAgent: {radius: 0.6, speed: 5, avoidance: false}}
- {name: Dodger, NavAgent: {radius: 0.6, speed: 4.5}})");
        const Ref<NavAgent> pusher = Object("Pusher").GetComponent<NavAgent>();
        const Ref<NavAgent> dodger = Object("Dodger").GetComponent<NavAgent>();
        // The wood's corner is at (7, 3). With a lead of 0 both need about 1.3 s to reach it, the
        // pusher 6.6 m at speed 5 and the dodger 5.6 m at 4.5.
        dodger->GetTransform().SetPosition({8.1f, 0, lead - 2});
        const Vec3 south(8, 0, -12);
        const Vec3 west(-2, 0, 4.8f);
        pusher->SetDestination(south);
        dodger->SetDestination(west);
        // The pusher's way is about 22 m, or 4.4 s at speed 5, so the limit of 5 s leaves little
        // room for a jam at the corner.
        EXPECT_TRUE(RunUntil(
            [&] { return Distance(pusher, south) < 0.2f && Distance(dodger, west) < 0.2f; }, 5))
            << lead;
    }
}

TEST_F(NavigationTest, AgentsWhoseWaysRunIntoOneAtTheMouthOfAGapTakeTurns) {
    // Some come down beside the end of the wall and some along the column, into a gap that
    // takes one at a time.
    AddScene(R"(
- {name: Ground, layer: Ground, NavSurface: {agentRadius: 0.6}, BoxCollider: {center: [0, -1, 0], size: [64, 2, 34]}}
- {name: Wall, layer: Obstacle, position: [2.5, 0, 7], BoxCollider: {center: [0, 1, 0], size: [5.5, 2, 1.6]}}
- {name: Column, layer: Obstacle, position: [6.8, 0, 4], CapsuleCollider: {center: [0, 1.5, 0], radius: 1, height: 5}}
- {name: Walker0, position: [7.7, 0, 5.6], NavAgent: {radius: 0.6, speed: 4.5}}
- {name: Walker1, position: [5.8, 0, 6.2], NavAgent: {radius: 0.6, speed: 4.5}}
- {name: Walker2, position: [6.4, 0, 5.6], NavAgent: {radius: 0.6, speed: 4.5}}
- {name: Walker3, position: [6, 0, 7.5], NavAgent: {radius: 0.6, speed: 4.5}}
- {name: Walker4, position: [6.9, 0, 6.6], NavAgent: {radius: 0.6, speed: 4.5}})");
    std::vector<Ref<NavAgent>> agents;
    for (int number = 0; number < 5; ++number) {
        agents.push_back(Object("Walker" + std::to_string(number)).GetComponent<NavAgent>());
        agents.back()->SetDestination({-6, 0, 1.5f});
    }
    // From the wall's corner at (5.25, 6.2) to the column's surface it is about 1.7 m, enough for
    // one walker 1.2 m wide but not for two. All share one goal, so the test asks for x < 4, past
    // the gap, rather than for arrival.
    EXPECT_TRUE(RunUntil(
        [&] {
            return std::ranges::all_of(agents, [](const Ref<NavAgent>& agent) {
                return agent->GetTransform().Position().x < 4;
            });
        },
        6))
        << "all through the gap";
}

}  // namespace
}  // namespace dralm
