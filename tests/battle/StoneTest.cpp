/*
 * Checks stones from their appearance on the ground to their landing after a throw. Scenes are
 * built from short YAML texts, the engine is stepped by RunSeconds, and positions, counts and
 * return values are read back from the live components. The field case needs a running battle,
 * since nothing may appear before Begin or after GameOver. The other cases load bare scenes and
 * call the component under test directly.
 */
#include "battle/stones/ParabolicMove.h"
#include "battle/stones/StoneManager.h"
#include "support/BattleTest.h"

namespace dralm {
namespace {

using StoneTest = BattleTest;

TEST_F(StoneTest, AFieldFillsToItsCeilingOnFreeGroundWhileTheBattleRuns) {
    LoadArena(
        "Stones: {children: [{template: Stones/Field, name: Field,"
        " with: {interval: 1, most: 5}}]},"
        "NeutralBuildings: {children: [{template: Camps/NeutralInfantry, position: [2.5, 0, 0]}]}");
    // Keeps the red hero out of play, so that stones leave the list through the OnCollected calls
    // below.
    Hero(EAlignment::Red).Object().SetActive(false);
    // Held by reference: the sizes read below follow the manager's live list as stones come and
    // go.
    const auto& stones = Object("Field").GetComponent<StoneManager>()->CreatedStones();
    // Twice the interval of 1 passes before Begin, so an empty list shows that the field waits for
    // the battle.
    RunSeconds(2);
    EXPECT_TRUE(stones.empty());
    Begin();
    // At one stone a second there is time for about ten, so stopping at five is the work of the
    // ceiling.
    RunSeconds(10);
    ASSERT_EQ(stones.size(), 5u);
    for (const Ref<Stone>& stone : stones) {
        const Vec3 position = stone->GetTransform().Position();
        EXPECT_NEAR(position.y, 0, 0.05f);
        EXPECT_TRUE(position.x < 0 || std::abs(position.z) > 2) << "a stone inside the camp";
    }
    stones.front()->OnCollected();
    RunSeconds(2);
    EXPECT_EQ(stones.size(), 5u);

    Hub().GameOver(true);
    // After GameOver the gap stays open: five less one is still four after three more intervals.
    stones.front()->OnCollected();
    RunSeconds(3);
    EXPECT_EQ(stones.size(), 4u);
}

TEST_F(StoneTest, AStoneIsUsedUpOnceItsPickUpsRunOut) {
    AddScene(
        "- {name: Stone, Stone: {m_collectTimes: 1.5, m_resourceCount: 3}, SphereCollider: {}}");
    const Ref<Stone> stone = Object("Stone").GetComponent<Stone>();
    // With m_collectTimes at 1.5 the first pick-up leaves half a one over, so the stone yields its
    // 3 resources on the second call and nothing after that.
    EXPECT_EQ(stone->OnCollected(), 0);
    EXPECT_EQ(Stone::FindAround({}, 1, LayerMask::All()).size(), 1u);
    EXPECT_EQ(stone->OnCollected(), 3);
    EXPECT_EQ(stone->OnCollected(), 0);
    // A used-up stone drops out of the search at once, while its object lives on for up to about a
    // second.
    EXPECT_TRUE(Stone::FindAround({}, 1, LayerMask::All()).empty());
    RunSeconds(1.1);
    EXPECT_FALSE(stone);
}

TEST_F(StoneTest, PointsOutsideAnAreaArePulledOntoItsBorder) {
    // A square with a bite out of one corner, whose inner edges run along the axes.
    AddScene(R"(
- name: Area
  position: [0.1, 0, 0.7]
  PolygonArea: {m_polygonParent: .}
  children:
    - {name: A, position: [-3, 0, -3]}
    - {name: B, position: [3, 0, -3]}
    - {name: C, position: [3, 0, 1.3]}
    - {name: D, position: [1.3, 0, 1.3]}
    - {name: E, position: [1.3, 0, 3]}
    - {name: F, position: [-3, 0, 3]}
)");
    int onBorder = 0;
    for (int i = 0; i < 1000; ++i) {
        const Vec3 point = Object("Area").GetComponent<PolygonArea>()->GetRandomPosInPolygon();
        // The area's offset puts the inner corner of the bite at x 1.3 + 0.1 = 1.4 and z 1.3 + 0.7
        // = 2. The smaller overshoot is positive inside the bite, about zero on its two inner
        // edges and negative elsewhere.
        const float intoBite = std::min(point.x - 1.4f, point.z - 2);
        ASSERT_LT(intoBite, 0.001f);
        onBorder += intoBite > -0.001f;
    }
    // The bite is 1.7 by 1.7 of a 6 by 6 square, about 8%. Points drawn evenly over the square and
    // pulled out of the bite therefore put about 80 of 1000 on its edges.
    EXPECT_NEAR(onBorder, 80, 30);
}

TEST_F(StoneTest, AThrownStoneRisesAndLandsOnItsTarget) {
    AddScene("- {name: Stone, position: [4, 0, 0], ParabolicMove: {m_moveTime: 0.5}}");
    const Ref<ParabolicMove> flight = Object("Stone").GetComponent<ParabolicMove>();
    int landings = 0;
    flight->m_onFlyDone = [&] { ++landings; };
    flight->Play({0, 1, 2}, false);
    RunSeconds(0.3);
    // At 0.3 of 0.5 seconds a straight line to the target would be at height 0.6, so 1.2 proves an
    // arc.
    EXPECT_GT(flight->GetTransform().Position().y, 1.2f);
    // Runs well past the landing, so that a callback raised again on later frames would be
    // counted.
    RunSeconds(1);
    EXPECT_LT(glm::distance(flight->GetTransform().Position(), Vec3(0, 1, 2)), 0.001f);
    EXPECT_EQ(landings, 1);
}

}  // namespace
}  // namespace dralm
