// The movers that stand on the engine's navigation agent.
#include "battle/contacts/PushSoldier.h"
#include "battle/navigation/NavigationAgent.h"
#include "battle/navigation/demo/MoveAgent.h"
#include "battle/units/UnitMono.h"
#include "engine/canvas/Button.h"
#include "engine/navigation/NavAgent.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

class WalkerTest : public EngineTest {
protected:
    // The box is 1 high and centred at -0.5, which puts its top at height 0. The objects are
    // appended to the same YAML list, so they must be written as list items. One step of the
    // engine follows before a test touches them.
    void AddGround(const std::string& objects) {
        AddScene("- {name: Ground, layer: Ground, NavSurface: , "
                 "BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}\n" +
                 objects);
        RunFrames();
    }
};

TEST_F(WalkerTest, AsksForANewPathOnlyWhenTheGoalHasMovedOrAfterARestart) {
    AddGround("- {name: Walker, NavAgent: , NavigationAgent: }");
    NavigationAgent& walker = *Object("Walker").GetComponent<NavigationAgent>();
    // Returns the goal the engine's agent really holds, so an old value shows that no new path was
    // asked for.
    const auto send = [&](float z) {
        walker.SetDestination({0, 0, z});
        return walker.GetComponent<NavAgent>()->Destination().z;
    };
    walker.StartNavigation();
    EXPECT_EQ(send(10), 10);
    // A goal 1 away from the last one is ignored, while 11.5, which is 1.5 away, is taken.
    EXPECT_EQ(send(11), 10);
    EXPECT_EQ(send(11.5f), 11.5f);
    walker.StopNavigation();
    walker.StartNavigation();
    // Only 0.5 from the last goal of 11.5, yet accepted, because stopping and starting again
    // forgets that goal.
    EXPECT_EQ(send(11), 11);
}

TEST_F(WalkerTest, TurnsAsideFromWhatItsRayMeets) {
    struct Case {
        const char* blocker;
        float yaw;
        bool moves;
    };
    // The first blocker is a small cube straight ahead, so a turn of 30 degrees to the right
    // clears it. The second spans x -0.15 to 2.15 and closes the right side too, leaving 330,
    // which is 30 to the left. The third spans -2.5 to 2.5 and closes both sides, so the walker
    // turns left but stands still.
    for (const Case& test : {Case{"center: [0, 2.5, 1], size: 0.3", 30, true},
                             Case{"center: [1, 2.5, 1], size: [2.3, 1, 0.3]", 330, true},
                             Case{"center: [0, 2.5, 1], size: [5, 1, 0.3]", 330, false}}) {
        // Each case starts from a fresh engine state, so the walker and blocker of the last one
        // are not in the way.
        Restart();
        // The tiny acceleration keeps the walker almost on its spot, so the blockers stay where
        // the angles expect them.
        AddGround("- {name: Walker, NavAgent: {acceleration: 0.01}, "
                  "NavigationAgent: {m_layerMask: Building}}\n"
                  "- {name: Blocker, layer: Building, BoxCollider: {" +
                  std::string(test.blocker) + "}}");
        NavigationAgent& walker = *Object("Walker").GetComponent<NavigationAgent>();
        walker.StartNavigation();
        // Stops at the first turn, before later frames can add another to it.
        ASSERT_TRUE(RunUntil([&] { return walker.GetTransform().Euler().y != 0; }));
        EXPECT_NEAR(walker.GetTransform().Euler().y, test.yaw, 0.01f) << test.blocker;
        EXPECT_EQ(walker.IsMoving(), test.moves) << test.blocker;
    }
}

TEST_F(WalkerTest, ThePusherShovesOnlyRedUnits) {
    // Red and Blue stand at mirrored places with the same parts, so only their alignment can make
    // the difference. Blue is compared exactly, since even a slight shove would be wrong.
    AddGround(R"(
- {name: Pusher, PushSoldier: , RigidBody: {isKinematic: true}, SphereCollider: {radius: 1.6}}
- {name: Red, tag: Soldier, position: [2, 0, 0], Soldier: {m_alignment: Red}, NavAgent: , SphereCollider: }
- {name: Blue, tag: Soldier, position: [-2, 0, 0], Soldier: {m_alignment: Blue}, NavAgent: , SphereCollider: }
)");
    RunSeconds(1);
    EXPECT_GT(Object("Red").GetTransform().Position().x, 4);
    EXPECT_EQ(Object("Blue").GetTransform().Position().x, -2);
}

TEST_F(WalkerTest, WalkersShareOutThePointsOfTheNearestBuildings) {
    // Written before the scene, whose demo refers to it as @Walker.
    WriteTemplate("Walker", "{name: Walker, MoveAgent: , NavAgent: {radius: 0.3}, "
                            "NavObstacle: {radius: 0.2}}");
    AddGround(R"(
- {name: Near, position: [0, 0, 8], DestinationAgent_Circle: {m_radius: 3, m_delta: 2.1}}
- {name: Far, position: [14, 0, -8], DestinationAgent_Rect: {m_size: [4, 4], m_delta: 4}}
- {name: Create, Button: }
- {name: Change, Button: }
- name: Demo
  FindPathDemo: {m_createPeople: Create, m_changeDestination: Change, m_createPeopleCount: 4,
                 m_peoplePrefab: "@Walker", m_birthPoint: .}
)");
    // Counts walkers that have come to rest, so one just passing by is left out. A distance of 4
    // takes in the circle of radius 3 as well as the corners of the 4 by 4 rectangle, about 2.8
    // from its centre.
    const auto countAround = [](std::string_view name) {
        const Vec3 center = Object(name).GetTransform().Position();
        return std::ranges::count_if(Scenes::FindComponents<MoveAgent>(), [&](const auto& walker) {
            return !walker->IsWalking() &&
                   glm::distance(walker->GetTransform().Position(), center) < 4;
        });
    };
    Object("Create").GetComponent<Button>()->onClick.Raise();
    RunSeconds(10);
    // Near has room for three of the four walkers, so the last has to settle for Far.
    EXPECT_EQ(countAround("Near"), 3);
    EXPECT_EQ(countAround("Far"), 1);

    // Near must give up its points before Change is pressed, as that press makes the walkers
    // choose again.
    Object("Near").GetComponent<DestinationAgent>()->RemoveDestination();
    Object("Change").GetComponent<Button>()->onClick.Raise();
    RunSeconds(10);
    EXPECT_EQ(countAround("Near"), 0);
}

}  // namespace
}  // namespace dralm
