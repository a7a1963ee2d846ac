// What a level shows while its battle runs.
#include "battle/buildings/BuildingController.h"
#include "battle/buildings/CampPrice.h"
#include "battle/monsters/MonsterManager.h"
#include "engine/canvas/Slider.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "frame/events/EventManager.h"
#include "support/LevelWindowsTest.h"
#include "ui/hud/UIHealth.h"

namespace dralm {

namespace {

using testing::ElementsAre;

// Plays whole levels and reads the life bars, camp bars, stone counter, revival countdown and
// summon ring back from the scene. The expected numbers are derived from the battle's own state,
// so they hold when its tables change.
class BattleDisplaysTest : public LevelWindowsTest {
protected:
    // Takes the first slider at or below the display, so it serves both a unit's bar and the
    // panels of the camps.
    static float Share(SceneObject& display) {
        return display.GetComponentInChildren<Slider>()->NormalizedValue();
    }
    static int BarCount(bool includeHidden = false) {
        return static_cast<int>(Scenes::FindComponents<UIHealth>(includeHidden).size());
    }
    static Buildings BuildingsOf(EAlignment camp) {
        return Hub().m_buildingCtrl->GetBuildings(camp, EBulidngType::None);
    }

    // Soldiers are created directly in the hub, then three frames run so that displays and monster
    // logic can react before anything is asserted.
    void MakeSoldiers(EAlignment camp, int count) {
        for (int i = 0; i < count; ++i) {
            Hub().CreateSoldier(camp);
        }
        RunFrames(3);
    }
};

TEST_F(BattleDisplaysTest, BarsFollowTheirUnitsAndOnlyAMonstersOutlastsTheBattle) {
    LoadLevel(7);
    EXPECT_EQ(BarCount(), 0);
    StartBattle();
    // One bar for each building of both camps, and two more. The later counts are given relative
    // to this number.
    const int all =
        2 + std::ssize(BuildingsOf(EAlignment::Blue)) + std::ssize(BuildingsOf(EAlignment::Red));
    EXPECT_EQ(BarCount(), all);

    Character& hero = Hero(EAlignment::Blue);
    // A quarter of the full life is lost, so the bar must read 0.75.
    hero.TakeDamage(hero.m_health.MaxHp() / 4);
    // The pointer is pressed and dragged, and the bar is compared after that input has run for a
    // while. A bar that was placed once and did not follow the hero would miss the tenth of a
    // pixel allowed below.
    Input::PostPointerDown({200, 300});
    RunFrames();
    Input::PostPointerMove({300, 400});
    RunSeconds(0.3);
    SceneObject& bar = Shown("LifeBars").Child(0);
    EXPECT_FLOAT_EQ(Share(bar), 0.75f);
    const Vec2 top = Camera::Main()->WorldToScreenPoint(hero.GetTopNode()->Position());
    EXPECT_LT(glm::distance(Canvas::WorldToScreen(bar.GetTransform().Position()), top), 0.1f);

    BuildingBase& building = *BuildingsOf(EAlignment::Red).front();
    // The camp's total and the building's life are both read before the blow, since the expected
    // share is built from them. With a life of 100 in a total of 500, the red camp's bar must fall
    // to 1 - 100 / 500 = 0.8, while the blue one stays at 1.
    const float total =
        Hub().m_buildingCtrl->GetBuildingManager(EAlignment::Red)->TotalBuildingHP();
    const float life = building.m_health.HP();
    building.TakeDamage(life);
    RunFrames();
    EXPECT_EQ(BarCount(), all - 1);
    EXPECT_NEAR(Share(Shown("RedCamp")), 1 - life / total, 0.01);
    EXPECT_EQ(Share(Shown("BlueCamp")), 1);

    // For the red camp, having enough soldiers is sufficient: the monster appears without a
    // button, and its bar brings the count from all - 1 back to all.
    const int needed = Hub().m_monsterMgr->GetNeedSoliderCount(EAlignment::Red);
    MakeSoldiers(EAlignment::Red, needed);
    EXPECT_EQ(BarCount(), all);
    Hub().GetMonster(EAlignment::Red)->TakeDamage(1e6f);
    RunSeconds(2);
    EXPECT_EQ(BarCount(), all - 1);
    MakeSoldiers(EAlignment::Red, needed);
    // Hidden bars are counted here. Two red monsters have been summoned by now, yet the total is
    // just one above the count at the start of the battle.
    EXPECT_EQ(BarCount(true), all + 1) << "the monster has its old bar";

    Hub().GameOver(true);
    EXPECT_EQ(BarCount(), 1);
}

/// The level drawn in a hidden window.
class BattleDisplaysDrawnTest : public BattleDisplaysTest {
protected:
    /// How many pixels of the object's rectangle change when it is shown.
    int PixelsDrawnBy(SceneObject& object) {
        // The object is photographed hidden and then shown, with no game frame run in between, so
        // that a difference between the pictures comes from the object and not from movement in
        // the battle. The object is left active.
        object.SetActive(false);
        const Bitmap without = window.Screenshot();
        object.SetActive(true);
        const Bitmap with = window.Screenshot();
        const Area area = Canvas::ScreenArea(object);
        int changed = 0;
        // The rectangle is widened to whole pixels and cut to the window, so that an object partly
        // off screen does not index outside the bitmap. Edges from -12.5 to 40.2 give the columns
        // 0 to 40.
        for (int y = std::max(0, FloorToInt(area.min.y));
             y < std::min(with.height, CeilToInt(area.max.y)); ++y) {
            for (int x = std::max(0, FloorToInt(area.min.x));
                 x < std::min(with.width, CeilToInt(area.max.x)); ++x) {
                // Screen positions count y from the bottom and the bitmap counts rows from the
                // top, hence the flip: at a height of 640, y = 0 reads row 639. The comparison
                // adds 1 for a changed pixel and 0 for an equal one.
                changed += with.ColorAt(x, with.height - 1 - y) !=
                           without.ColorAt(x, without.height - 1 - y);
            }
        }
        return changed;
    }

    Window window{{.width = 360, .height = 640, .hidden = true}};
};

TEST_F(BattleDisplaysDrawnTest, LifeBarsOfFarUnitsPassUnderTheTopBarAndTheStoneCounter) {
    LoadLevel(1);
    StartBattle();
    // An existing bar is borrowed and retargeted to an empty marker, which can be put at a chosen
    // point without a unit walking there.
    UIHealth& bar = *Shown("LifeBars").Child(0).GetComponent<UIHealth>();
    AddScene("[{name: Marker}]");
    SceneObject& marker = Object("Marker");
    bar.SetTarget(&marker.GetTransform());
    // Where the bar's foot lands on the ground below that point of the screen.
    const auto drawnAt = [&](Vec2 pixel) {
        // Cuts the camera's ray with the ground plane y = 0. An origin at height 10 and a
        // direction with y = -0.5 give the factor -20, and 10 - (-0.5 * -20) = 0. The ray must not
        // run parallel to the ground, or this divides by zero.
        const Ray ray = Camera::Main()->ScreenPointToRay(pixel);
        marker.GetTransform().SetPosition(ray.origin -
                                          ray.direction * (ray.origin.y / ray.direction.y));
        RunFrames();
        return PixelsDrawnBy(bar.Object());
    };
    const Area screen{{0, 0}, Screen::Size()};
    const Area counter = Canvas::ScreenArea(Shown("StoneCounter"));
    const Area redCamp = Canvas::ScreenArea(Shown("RedCamp"));
    // This is the control for the zeros below: it proves that the bar is drawn at all when nothing
    // covers it.
    EXPECT_GT(drawnAt(screen.Center()), 100) << "in the middle of the field";
    EXPECT_EQ(drawnAt(counter.Center()), 0) << "over the stone counter";
    EXPECT_EQ(drawnAt({counter.max.x, counter.min.y + 2}), 0) << "at the counter's corner";
    EXPECT_EQ(drawnAt({redCamp.Center().x, redCamp.min.y - 6}), 0) << "just below the red camp";
}

TEST_F(BattleDisplaysDrawnTest, CampPricesPassUnderTheTopBarAndTheStoneCounterToo) {
    LoadLevel(1);
    StartBattle();
    SceneObject& price = Shown("Price");
    // Every camp's sign is brought to the same spot, so that the one shown is there too.
    const auto drawnAt = [&](Vec2 pixel) {
        // The same cut with the ground as for the life bars, but applied to the "Price Point" of
        // the camps found in the scene.
        const Ray ray = Camera::Main()->ScreenPointToRay(pixel);
        for (const Ref<CampPrice>& camp : Scenes::FindComponents<CampPrice>()) {
            camp->Object()
                .Find("Price Point")
                ->GetTransform()
                .SetPosition(ray.origin - ray.direction * (ray.origin.y / ray.direction.y));
        }
        RunFrames();
        return PixelsDrawnBy(price);
    };
    const Area screen{{0, 0}, Screen::Size()};
    const Area counter = Canvas::ScreenArea(Shown("StoneCounter"));
    EXPECT_GT(drawnAt(screen.Center()), 50) << "in the middle of the field";
    EXPECT_EQ(drawnAt({counter.max.x + 20, counter.Center().y}), 0) << "beside the stone counter";
    EXPECT_EQ(drawnAt({screen.Center().x, screen.max.y - 10}), 0) << "under the top bar";
    const Vec2 middle = screen.Center();
    // With its point on an edge, the sign would be cut by the screen. It is expected to vanish
    // completely there instead of being drawn in part.
    for (const auto& [where, pixel] : std::initializer_list<std::pair<const char*, Vec2>>{
             {"left edge", {screen.min.x, middle.y}},
             {"right edge", {screen.max.x, middle.y}},
             {"bottom edge", {middle.x, screen.min.y}},
             {"bottom left corner", screen.min},
         }) {
        EXPECT_EQ(drawnAt(pixel), 0) << "cut by the screen's " << where;
    }
}

TEST_F(BattleDisplaysTest, StonesAndRebirthFollowTheHeroThatTheRoleShopLeft) {
    LoadLevel(1);
    Click("Role Shop Button");
    Click("Close");
    StartBattle();
    Character& hero = Hero(EAlignment::Blue);
    // Adding the stones to the hero's data and announcing the collection are separate steps. The
    // counter must show the total and the tip the gain.
    hero.m_charData->AddStone(4);
    Hub().CollectStone(&hero, 4);
    RunFrames();
    EXPECT_EQ(TextOf("StoneCounter"), "4");
    EXPECT_EQ(TextOf("StoneTips"), "+4");
    RunSeconds(0.6);
    EXPECT_EQ(Shown("StoneTips").ChildCount(), 0);

    // The death of the red hero must not start the countdown, which belongs to the player's own
    // hero.
    Hero(EAlignment::Red).TakeDamage(1e6f);
    RunFrames();
    EXPECT_FALSE(IsShown("Seconds"));
    RunSeconds(4);

    // The baseline is taken right before the blue hero falls, and reports are recorded from here
    // on, so that earlier ones do not enter the comparison.
    const int bars = BarCount();
    RecordReports();
    hero.TakeDamage(1e6f);
    std::vector<std::string> counted;
    // Samples 0.9 seconds apart, at 0, 0.9, 1.8 and 2.7 seconds, must read 3, 2, 1 and 0. The
    // label must be gone at the next one. The limit of ten ends the loop if the countdown never
    // closes.
    while (IsShown("Seconds") && counted.size() < 10) {
        counted.push_back(TextOf("Seconds"));
        RunSeconds(0.9);
        // The fallen hero's bar is missing while he is dead and back as soon as he lives.
        EXPECT_EQ(BarCount(), hero.IsAlive() ? bars : bars - 1);
    }
    EXPECT_THAT(counted, ElementsAre("3", "2", "1", "0"));
    EXPECT_THAT(reports, testing::UnorderedElementsAre("Stage:Revive:1", "Ad:Inter:ClaimRevive"));
    EXPECT_TRUE(hero.IsAlive());
}

TEST_F(BattleDisplaysTest, BlueSoldiersFillTheRingAndItsButtonCallsTheMonster) {
    LoadLevel(1);
    StartBattle();
    MakeSoldiers(EAlignment::Blue, 30);
    EXPECT_FALSE(IsShown("SummonProgress")) << "the player has no monster";

    Player().UnlockMonster(2040101);
    Player().SetUseMonster(2040101);
    // The level is loaded anew after the choice of monster, so that the battle starts with it.
    LoadLevel(1);
    StartBattle();
    const int needed = Hub().m_monsterMgr->GetNeedSoliderCount(EAlignment::Blue);
    // Red gets its full number of soldiers first, which must not move blue's ring. Blue then stops
    // one short: with 20 needed, the ring would read 1 - 1 / 20 = 0.95.
    MakeSoldiers(EAlignment::Red, needed);
    MakeSoldiers(EAlignment::Blue, needed - 1);
    EXPECT_FLOAT_EQ(Share(Shown("SummonProgress")), 1 - 1.0f / needed);
    EXPECT_FALSE(IsShown("Summon"));
    // Two more soldiers pass the need by one, so the button must also appear when the count is
    // exceeded and not just met.
    MakeSoldiers(EAlignment::Blue, 2);

    Click("Summon");
    RunFrames(3);
    EXPECT_FALSE(IsShown("SummonProgress"));
    EXPECT_EQ(TextOf("MonsterLife"), "Slime");
    Soldier& monster = *Hub().GetMonster(EAlignment::Blue);
    monster.TakeDamage(monster.m_health.MaxHp() / 2);
    RunFrames();
    EXPECT_FLOAT_EQ(Share(Shown("MonsterLife")), 0.5f);

    monster.TakeDamage(1e6f);
    ASSERT_TRUE(RunUntil([] { return IsShown("SummonProgress"); }));
    // The ring starts again from zero after the monster's death; the surplus soldier is not
    // carried over.
    EXPECT_EQ(Share(Shown("SummonProgress")), 0);
    EXPECT_FALSE(IsShown("MonsterLife") || IsShown("Summon"));
}

}  // namespace

}  // namespace dralm
