/*
 * Plays small arenas, written inline as scene text, to pin down how camps, towers and the search
 * for targets behave. The tests place buildings by name, begin the battle, run it for set times
 * and then count soldiers, stones and health. Times and prices are chosen so that each check falls
 * between two events, which makes the order of payments, waits and checks matter.
 */
#include "battle/buildings/Arrow.h"
#include "battle/buildings/BuildingController.h"
#include "battle/buildings/CampColor.h"
#include "battle/buildings/MilitaryCamp.h"
#include "battle/hub/DralmCommon.h"
#include "battle/soldiers/SoldierController.h"
#include "battle/stones/Stone.h"
#include "engine/canvas/Text.h"
#include "support/BattleTest.h"

namespace dralm {
namespace {

using enum EAlignment;

class BuildingTest : public BattleTest {
protected:
    static int Soldiers(EAlignment alignment) {
        return static_cast<int>(SoldierController::Instance()->GetSoldiers(alignment)->size());
    }
    /// A soldier that stays where it is put.
    static Ref<Soldier> Post(EAlignment alignment, const Vec3& position) {
        // Soldiers come from the controller, so they are counted and found as targets like those
        // that a camp makes. Deactive then keeps them from walking off or fighting.
        const Ref<Soldier> soldier = SoldierController::Instance()->CreateSoldier(
            alignment, ESoldierType::Infantry, position, {});
        soldier->Deactive();
        return soldier;
    }
    static bool IsHurt(const UnitMono& unit) { return unit.m_health.HP() < unit.m_health.MaxHp(); }
};

TEST_F(BuildingTest, ACampWorksOffItsStonesOneRunAtATimeWhileItStands) {
    LoadArena("BlueBuildings: {children: [{template: Towers/Blue, position: [-28, 0, 10]},"
              "{template: Camps/BlueInfantry, name: Camp, position: [-20, 0, -10],"
              " with: {price: 2, count: 3, time: 1}}]}");
    const Ref<MilitaryCamp> camp = Object("Camp").GetComponent<MilitaryCamp>();
    // A run costs 2 stones, lasts 1 s and makes 3 soldiers. After 1.5 s the first run is done and
    // the second is half through, hence 3 soldiers and a ratio near 0.5. After 2.5 s there are 6
    // soldiers and the third run is under way with its price already taken, so 9 - 3 * 2 = 3
    // stones are left when the building falls, and that run makes no one.
    camp->AddStone(9);
    RunSeconds(2);
    EXPECT_EQ(Soldiers(Blue), 0) << "the battle has not begun";
    Begin();
    RunSeconds(1.5);
    EXPECT_EQ(Soldiers(Blue), 3);
    EXPECT_NEAR(camp->GetComponentInChildren<CampColor>()->Ratio(), 0.5f, 0.1f);
    RunSeconds(1);
    Building("Camp").TakeDamage(1e6f);
    RunSeconds(2);
    EXPECT_EQ(Soldiers(Blue), 6);
    EXPECT_EQ(camp->StoneCount(), 3);
}

TEST_F(BuildingTest, TheCampsOfThePlayerShowTheirPriceColouredByTheHerosStones) {
    LoadArena("BlueBuildings: {children: [{template: Camps/BlueInfantry, with: {price: 3}}]},"
              "RedBuildings: {children: [{template: Camps/RedInfantry, position: [20, 0, 0]}]}");
    Begin();
    RunFrames();
    std::vector<Ref<Text>> shown;
    for (SceneObject* object : Scenes::Objects(true)) {
        if (object->Name() == "Price Label" && object->IsActiveInHierarchy()) {
            shown.emplace_back(object->GetComponent<Text>());
        }
    }
    ASSERT_EQ(shown.size(), 1u) << "the red camp shows none";
    EXPECT_EQ(shown[0]->GetText(), "3");
    // The hero carries nothing yet, which is less than the price of 3. The three stones added
    // below reach it exactly, so the colour has to change at equality and not only above it.
    const Color tooFew = shown[0]->GetColor();
    for (int i = 0; i < 3; ++i) {
        Hero(Blue).AddStone(*LoadTemplate("Stones/Stone")->GetComponent<Stone>());
    }
    RunFrames();
    EXPECT_NE(shown[0]->GetColor(), tooFew);
}

TEST_F(BuildingTest, ANeutralCampServesBothSidesUntilTheEnd) {
    LoadArena("NeutralBuildings: {children: [{template: Camps/NeutralInfantry, name: Camp,"
              " with: {price: 1, count: 1, time: 1}}]}");
    Begin();
    const Ref<CampColor> statue = Object("Camp").GetComponentInChildren<CampColor>();
    // Both sides pay for five runs of 1 s. Red's first ends at about 1 s and blue's, begun 0.3 s
    // later, at about 1.3 s, so neither holds up the other. The game ends at about 1.5 s, before
    // red's second run could end at 2 s, and the 3 s after that must add nobody.
    MilitaryCamp::OpenTo(Red).at(0)->AddStone(5);
    RunSeconds(0.3);
    EXPECT_EQ(statue->m_curAlignment, Red);
    MilitaryCamp::OpenTo(Blue).at(0)->AddStone(5);
    RunSeconds(0.3);
    EXPECT_EQ(statue->m_curAlignment, Blue);
    RunSeconds(0.9);
    Hub().GameOver(true);
    RunSeconds(3);
    EXPECT_EQ(Soldiers(Blue), 1);
    EXPECT_EQ(Soldiers(Red), 1);
}

TEST_F(BuildingTest, TheFirstCampToLoseItsLastBuildingLosesOnce) {
    LoadArena("BlueBuildings: {children: [{template: Camps/BlueInfantry, name: Home,"
              " with: {life: 100}}, {template: Camps/BlueMage, name: Locked}]},"
              "RedBuildings: {children: [{template: Towers/Red, name: A, with: {life: 10}},"
              "{template: Towers/Red, name: B, with: {life: 70}}]}");
    std::string outcomes;
    Hub().OnGameWin.Add([&] { outcomes += "win "; });
    Hub().OnGameLose.Add([&] { outcomes += "loss "; });
    EXPECT_FALSE(Object("Locked").IsActive());
    EXPECT_EQ(Hub().m_buildingCtrl->GetBuildingManager(Blue)->TotalBuildingHP(), 100);
    EXPECT_EQ(DralmCommon::SearchBuilding(Red, {}), &Building("B")) << "a tie goes to the later";

    Begin();
    // A has 10 life and takes 50. The total drops from 80 to 70 and not to 30, so damage beyond a
    // building's life is not charged to its side.
    Building("A").TakeDamage(50);
    EXPECT_EQ(Hub().m_buildingCtrl->GetBuildingManager(Red)->CurBuildingHP(), 70);
    EXPECT_EQ(outcomes, "");
    Building("Home").TakeDamage(100);
    // Red loses its last building here as well, but blue's loss has already decided the battle, so
    // no win may follow it.
    Building("B").TakeDamage(100);
    EXPECT_EQ(outcomes, "loss ");
}

TEST_F(BuildingTest, ATowerShootsOnlyItsTargetAndOnlyInReach) {
    LoadArena("RedBuildings: {children: [{template: Towers/Red}]}");
    const Ref<Soldier> far = Post(Blue, {-16, 0, 0});
    Begin();
    RunSeconds(2);
    EXPECT_FALSE(IsHurt(*far));
    const Ref<Soldier> near = Post(Blue, {-7, 0, 0});
    // It stands on the straight line from the tower to the target at -7, where a shot that hit
    // whatever it met first would hurt it.
    const Ref<Soldier> inTheWay = Post(Red, {-5.8f, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return !near->IsAlive(); }, 20));
    EXPECT_FALSE(IsHurt(*inTheWay));
}

TEST_F(BuildingTest, AnArrowSparesTheNextLifeOfItsTarget) {
    LoadArena("RedBuildings: {children: [{template: Towers/Red}]}");
    const Ref<Soldier> target = Post(Blue, {-8, 0, 0});
    Begin();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::FindComponent<Arrow>()); }));
    const Ref<Arrow> arrow = Scenes::FindComponent<Arrow>();
    target->TakeDamage(1000);
    // The dead soldier's object is used again for the next one, so the arrow's target is alive
    // once more at another place. It is put 16 away, beyond the tower's reach, so a wound could
    // come only from the arrow already in flight.
    ASSERT_EQ(Post(Blue, {-16, 0, 0}), target);
    RunSeconds(2);
    EXPECT_FALSE(arrow);
    EXPECT_FALSE(IsHurt(*target));
}

TEST_F(BuildingTest, TheNearestEnemyIsTheTargetAndATieGoesToTheBuilding) {
    LoadArena("RedBuildings: {children: [{template: Towers/Red, name: Keep,"
              " position: [0, 0, 12]}]}");
    Hero(Red).GetTransform().SetPosition({8, 0, 0});
    const Ref<UnitMono> hero = &Hero(Red);
    const Ref<UnitMono> tower = &Building("Keep");
    const Ref<UnitMono> soldier = Post(Red, -hero->Position());
    // The hero stands at x = 8, the soldier at x = -8 and the tower at z = 12. From the origin
    // both units are 8 away, so neither is the nearest: the answer is the tower if buildings are
    // searched and null if not.
    const struct {
        const char* what;
        Vec3 from;
        float range;
        bool buildings;
        Ref<UnitMono> expected;
    } cases[] = {
        {"soldier", {-1, 0, 0}, 10, true, soldier},
        {"soldier out of range, hero at any range", {-1, 0, 0}, 2, true, hero},
        {"building", {1, 0, 9}, 20, true, tower},
        {"building not searched", {1, 0, 9}, 20, false, hero},
        {"tie", {}, 10, true, tower},
        {"tie without buildings", {}, 10, false, nullptr},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(DralmCommon::SearchTarget(Red, each.from, each.range, each.buildings),
                  each.expected)
            << each.what;
    }
    // With the hero dead and the soldier out of range, the tower is the answer although it stands
    // about 13.9 away and the range is 1.
    hero->TakeDamage(1000);
    EXPECT_EQ(DralmCommon::SearchTarget(Red, {7, 0, 0}, 1, true), tower);
}

}  // namespace
}  // namespace dralm
