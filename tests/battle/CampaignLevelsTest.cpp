/*
 * Runs the game's own levels, loaded through the level table, to show that they can be played.
 * Some tests only inspect a loaded level: walks to stones, camps and enemy buildings, the red
 * hero's sight, and the ground from which each camp is paid. Others play a level to its end with
 * no player, an automatic one or a clumsy one, and look at who won. Levels are ended with GameOver
 * before the next is loaded, and what a player has unlocked carries over from level to level
 * within a test, so the order of the levels matters.
 */
#include <array>
#include <map>
#include <set>

#include "battle/buildings/BuildingController.h"
#include "battle/buildings/CampPad.h"
#include "battle/buildings/MilitaryCamp.h"
#include "battle/heroes/CharacterManager.h"
#include "battle/heroes/NPCBehavior.h"
#include "battle/level/GameController.h"
#include "battle/stones/Stone.h"
#include "battle/stones/StoneManager.h"
#include "engine/core/Format.h"
#include "engine/navigation/Navigation.h"
#include "playtest/HeroPilot.h"
#include "playtest/NovicePilot.h"
#include "progress/player/ObjPlayer.h"
#include "support/BattleTest.h"
#include "tables/Tables.h"

namespace dralm {
namespace {

using enum EAlignment;

class CampaignLevelsTest : public BattleTest {
protected:
    struct Outcome {
        bool won = false;
        int frames = 0;
        int soldiers = 0;
        // Two runs count as the same only if the winner, the length in frames and the number of
        // soldiers made all agree, which is how the test of the seeds tells battles apart.
        bool operator==(const Outcome&) const = default;
    };

    enum class Steering { None, Pilot, Novice };

    Outcome Play(int level, Steering steering) {
        LoadLevel(level);
        Outcome outcome;
        // Added once the level is loaded and before the battle begins, so that the first soldier
        // is counted too.
        Hub().OnSoldierCreated.Add([&](EAlignment) { ++outcome.soldiers; });
        Begin();
        playtest::HeroPilot pilot;
        playtest::NovicePilot novice(options.seed);
        // A level gets at most 300 s of game time. The pilot acts before each frame, so its input
        // is there when the frame runs; with Steering::None the loop only lets time pass.
        for (; !Hub().IsGameOver() && outcome.frames < 300 / FrameTime; ++outcome.frames) {
            if (steering == Steering::Pilot) {
                pilot.Step();
            } else if (steering == Steering::Novice) {
                novice.Step();
            }
            RunFrames();
        }
        EXPECT_TRUE(Hub().IsGameOver()) << "level " << level << " is undecided after 300 s";
        outcome.won = GameController::Instance()->m_gameData->m_isGameWin;
        return outcome;
    }

    /// Whether a walk from one point ends within that distance of the other.
    static bool Leads(const Vec3& from, const Vec3& to, float distance) {
        // A path can stop short of its goal, so finding one is not enough: its last corner has to
        // lie near the goal. An empty path counts as no way at all.
        const std::vector<Vec3> corners = Navigation::FindPath(from, to).corners;
        return !corners.empty() && glm::distance(corners.back(), to) <= distance;
    }

    static void ExpectStonesInReach() {
        for (const Ref<PolygonArea>& area : Scenes::FindComponents<PolygonArea>()) {
            for (int i = 0; i < 40; ++i) {
                // The points are random samples, 40 to an area, and the product sets their height
                // to zero so that the distance is measured on the ground. A failed ASSERT leaves
                // this helper at once, so only the first stone out of reach is reported.
                const Vec3 spot = area->GetRandomPosInPolygon() * Vec3(1, 0, 1);
                for (const EAlignment side : {Blue, Red}) {
                    ASSERT_TRUE(Leads(Hero(side).Position(), spot, 1.5f))
                        << "the stone at " << spot.x << ", " << spot.z;
                }
            }
        }
    }

    static void ExpectCampsInReach() {
        for (const EAlignment side : {Blue, Red}) {
            const auto camps = MilitaryCamp::OpenTo(side);
            EXPECT_FALSE(camps.empty());
            for (const Ref<MilitaryCamp>& camp : camps) {
                const Vec3 gate = camp->m_birthPoint->Position();
                EXPECT_TRUE(Leads(Hero(side).Position(), gate, 0.5f)) << camp->Object().Path();
                for (const auto& enemy :
                     Hub().m_buildingCtrl->GetBuildings(EnemyOf(side), EBulidngType::None)) {
                    // The middle of a building need not be ground that one can walk on, so it is
                    // enough for the walk to end within 1 unit of its rim: for a radius of 3,
                    // within 4 of its middle.
                    EXPECT_TRUE(Leads(gate, enemy->Position(), enemy->Radius() + 1))
                        << enemy->Object().Path();
                }
            }
        }
    }

    /// The red hero stands still when it sees no stone, and it sees least when it is hurt.
    static void ExpectRedNeverStranded() {
        Hero(Red).m_health.SetHP(1);
        const float sight = Hero(Red).GetComponent<NPCBehavior>()->StoneSearchRadius();
        std::vector<Vec3> stops{Hero(Red).Position()};
        for (const Ref<MilitaryCamp>& camp : MilitaryCamp::OpenTo(Red)) {
            stops.push_back(camp->m_building->Position());
        }
        const auto fields = Scenes::FindComponents<StoneManager>();
        for (const Vec3& stop : stops) {
            const auto isInSight = [&](const Ref<StoneManager>& field) {
                // The 2 units taken off are a margin, so that a field whose middle lies just at
                // the edge of the red hero's sight does not count as seen.
                return glm::distance(stop, field->GetTransform().Position()) < sight - 2;
            };
            EXPECT_TRUE(std::ranges::any_of(fields, isInSight)) << stop.x << ", " << stop.z;
        }
    }
};

/// Sets a hero with exactly a camp's price on points of the ground that the camp draws around
/// it, and on points just off it, and tells which camps took the stones.
class CampPayTest : public CampaignLevelsTest {
protected:
    struct Spot {
        Vec3 point;  // in the frame of the camp's drawn pad
        bool onPad;
    };

    /// The stone's sign at the front, at its middle, at its outer edge and 1.1 to either side; the
    /// ring all round, near the camp and near its rim; and just short of the sign and of the ring.
    static std::vector<Spot> Spots() {
        std::vector<Spot> spots = {{{-3.9f, 0, 0}, true},     {{-4.95f, 0, 0}, true},
                                   {{-3.9f, 0, 1.1f}, true},  {{-3.9f, 0, -1.1f}, true},
                                   {{-6.2f, 0, 0}, false},    {{-6.2f, 0, 1.1f}, false},
                                   {{-6.2f, 0, -1.1f}, false}};
        // Twelve directions 30 degrees apart, from 15 to 345. The offset of 15 keeps them off 180
        // degrees, where the sign juts out: the points at 5.6 nearest to it lie about 1.45 to its
        // side, beyond the 1.1 that the sign's own points reach. With the 7 above, this gives 43
        // spots, 28 of them on the pad.
        for (int step = 0; step < 12; ++step) {
            const float angle = glm::radians(30.0f * static_cast<float>(step) + 15);
            const Vec3 direction(std::cos(angle), 0, std::sin(angle));
            spots.push_back({direction * 3.9f, true});
            spots.push_back({direction * 4.3f, true});
            spots.push_back({direction * 5.6f, false});
        }
        return spots;
    }

    /// Only the camps that the hero pays into count, so nothing is made, taken or fought over.
    static void Freeze() {
        for (const Ref<BuildingBase>& building : Scenes::FindComponents<BuildingBase>()) {
            building->SetBuildingInactive();
        }
        for (const Ref<StoneManager>& field : Scenes::FindComponents<StoneManager>()) {
            field->StopCreateResources();
            field->SetEnabled(false);
        }
        // A stone left lying could be picked up by the hero, who would then no longer carry
        // exactly one price.
        for (const Ref<Stone>& stone : Scenes::FindComponents<Stone>()) {
            Destroy(&stone->Object());
        }
        // The red hero is placed by hand like the blue one, so neither a walk already begun nor
        // its own mind may move it.
        const Ref<NPCBehavior> mind = Hero(Red).GetComponent<NPCBehavior>();
        mind->StopNavigation();
        mind->SetEnabled(false);
    }

    static void Carry(EAlignment side, int stones) {
        // The hero is emptied first, so the count is exact whatever it held before, and a call
        // with 0 simply takes everything away.
        Hero(side).ReduceStone(Hero(side).m_charData->m_stoneCount);
        for (int i = 0; i < stones; ++i) {
            Hero(side).AddStone(*LoadTemplate("Stones/Stone")->GetComponent<Stone>());
        }
    }

    /// The camps that took stones from a hero set on that point with that camp's price.
    std::vector<Ref<MilitaryCamp>> PaidFrom(EAlignment side, const Vec3& point,
                                            const MilitaryCamp& camp) {
        const std::vector<Ref<MilitaryCamp>> camps = MilitaryCamp::OpenTo(side);
        // Camps may still hold stones from an earlier spot. They are emptied so that a count above
        // zero afterwards can come only from this visit.
        for (const Ref<MilitaryCamp>& each : camps) {
            each->ReduceStone(each->StoneCount());
        }
        Character& hero = Hero(side);
        hero.GetTransform().SetPosition(point);
        const Vec3 toCamp = camp.m_building->Position() - point;
        // Turns the hero to face the camp. Yaw is measured from +z towards +x, hence atan2(x, z):
        // a camp straight along +x gives 90 degrees and one along +z gives 0.
        hero.GetTransform().SetRotation(
            FromEuler({0, glm::degrees(std::atan2(toCamp.x, toCamp.z)), 0}));
        Carry(side, camp.m_soldierPrice);
        const int price = camp.m_soldierPrice;
        // A payment starts within a few frames, or not at all.
        static_cast<void>(RunUntil(
            [&] {
                return hero.State() == ECharacterState::Build ||
                       hero.m_charData->m_stoneCount < price;
            },
            0.5));
        static_cast<void>(RunUntil([&] { return hero.State() == ECharacterState::Normal; }, 2));
        std::vector<Ref<MilitaryCamp>> paid;
        for (const Ref<MilitaryCamp>& each : camps) {
            if (each->StoneCount() > 0) {
                paid.push_back(each);
            }
        }
        Carry(side, 0);
        return paid;
    }

    /// Every point of the camp's pad, on a fine grid around its middle, lies on no other pad.
    static void ExpectNoOtherPadMeets(const MilitaryCamp& camp,
                                      const std::vector<Ref<MilitaryCamp>>& camps) {
        const Ref<CampPad> pad = camp.GetComponent<CampPad>();
        if (!pad) {
            ADD_FAILURE() << camp.Object().Path() << " is paid from no pad";
            return;
        }
        const Vec3 middle = camp.m_building->Position();
        // Steps of 0.1 over a square 11 units wide, some 12,000 points, of which those off this
        // camp's own pad are passed over.
        for (float x = -5.5f; x <= 5.5f; x += 0.1f) {
            for (float z = -5.5f; z <= 5.5f; z += 0.1f) {
                const Vec3 point = middle + Vec3(x, 0, z);
                if (!pad->Holds(point)) {
                    continue;
                }
                for (const Ref<MilitaryCamp>& other : camps) {
                    const Ref<CampPad> otherPad = other->GetComponent<CampPad>();
                    // Camps that belong to the same building share its ground, so only the pads of
                    // other buildings are compared.
                    if (other->m_building != camp.m_building && otherPad) {
                        ASSERT_FALSE(otherPad->Holds(point))
                            << camp.Object().Path() << " and " << other->Object().Path() << " at "
                            << point.x << ", " << point.z;
                    }
                }
            }
        }
    }

    /// Whether a hero can stand there: on the ground that the walkers have.
    static bool CanStand(const Vec3& point) {
        // The nearest walkable point has to lie under 0.5 away on the ground; the difference in
        // height is left out. With no such point within the search distance, nobody can stand
        // there.
        const std::optional<Vec3> nearest = Navigation::NearestPoint(point, 1);
        return nearest &&
               glm::distance(Vec2(nearest->x, nearest->z), Vec2(point.x, point.z)) < 0.5f;
    }
};

TEST_F(CampPayTest, EveryCampIsPaidFromTheGroundItDrawsAndFromNowhereElse) {
    UnlockSoldiers();
    // On a pad: placements, those that paid another camp, those that paid none; off it: placements
    // and those that paid the camp.
    std::map<EAlignment, std::array<int, 5>> figures;
    for (const auto& entry : DICT_LEVEL::Para()) {
        const LEVEL_DATA& level = entry.second;  // a lambda below names it
        LoadLevel(level.LEVEL);
        Begin();
        // Done after Begin, which sets the level going, and before any hero is placed.
        Freeze();
        for (const EAlignment side : {Blue, Red}) {
            // The other hero is sent far away, so that it cannot pay into a camp that both sides
            // use and be mistaken for the one under test.
            Hero(EnemyOf(side)).GetTransform().SetPosition({0, 0, -60});
            const std::vector<Ref<MilitaryCamp>> camps = MilitaryCamp::OpenTo(side);
            for (const Ref<MilitaryCamp>& camp : camps) {
                const Ref<SceneObject> pad = camp->Object().Find("Look/Apron");
                ASSERT_TRUE(pad) << camp->Object().Path();
                ExpectNoOtherPadMeets(*camp, camps);
                for (const Spot& spot : Spots()) {
                    // Spots are given in the frame of the pad as it is drawn, so a camp that is
                    // turned is tested where its sign really points. The height is then set to
                    // zero.
                    const Vec3 point = pad->GetTransform().ToWorld(spot.point) * Vec3(1, 0, 1);
                    if (!CanStand(point)) {
                        continue;
                    }
                    const std::vector<Ref<MilitaryCamp>> paid = PaidFrom(side, point, *camp);
                    const bool paidThis = std::ranges::count(paid, camp) > 0;
                    std::string paidNames;
                    for (const Ref<MilitaryCamp>& each : paid) {
                        const Vec3 at = each->m_building->Position();
                        paidNames += Format(" {0} at {1}, {2}", each->Object().Path(), at.x, at.z);
                    }
                    const auto where = [&] {
                        const Vec3 at = camp->m_building->Position();
                        return Format(
                            "level {0}, {1} hero at {2}, {3} of {4} at {5}, {6}; paid:{7}",
                            level.LEVEL, EnumName(side), spot.point.x, spot.point.z,
                            camp->Object().Path(), at.x, at.z, paidNames);
                    };
                    std::array<int, 5>& counts = figures[side];
                    if (spot.onPad) {
                        ++counts[0];
                        // Counts a placement in which some other camp took stones. If this camp
                        // and another were paid, 2 > 1 holds; if only another was, 1 > 0 holds; if
                        // only this one was, 1 > 1 does not. A placement that paid nobody gives 0
                        // > 0 and is counted on the next line instead.
                        counts[1] += paid.size() > (paidThis ? 1u : 0u) ? 1 : 0;
                        counts[2] += paid.empty() ? 1 : 0;
                        EXPECT_TRUE(paidThis && paid.size() == 1) << where();
                    } else {
                        ++counts[3];
                        counts[4] += paidThis ? 1 : 0;
                        // Only this camp must stay unpaid. A point off its pad may lie on the pad
                        // of a neighbour, which is then free to take the stones.
                        EXPECT_FALSE(paidThis) << where();
                    }
                }
            }
        }
        Hub().GameOver(true);
    }
    for (const auto& [side, counts] : figures) {
        std::printf("%s hero: of %d points on a pad, %d paid another camp and %d paid none; "
                    "of %d points off it, %d paid\n",
                    EnumName(side).c_str(), counts[0], counts[1], counts[2], counts[3], counts[4]);
    }
}

TEST_F(CampaignLevelsTest, EveryLevelCanBePlayedWithWhatTheEarlierOnesUnlock) {
    std::set<std::string> layouts;
    for (const auto& [id, level] : DICT_LEVEL::Para()) {
        SCOPED_TRACE(level.SCENE);
        LoadLevel(level.LEVEL);
        layouts.insert(Scenes::Active()->Roots().front()->Name());
        ExpectStonesInReach();
        ExpectCampsInReach();
        ExpectRedNeverStranded();
        for (const auto& camp : Scenes::FindComponents<MilitaryCamp>(true)) {
            EXPECT_TRUE(camp->m_soldierAlignment != Blue ||
                        Player().m_soldierMgr.FindSoldier(camp->m_soliderType)->IsUnlocked())
                << camp->Object().Path();
        }
        // This test does not call UnlockSoldiers, so the soldiers that later camps of blue need
        // must come from the wins so far. Without the win here, the check above would fail for
        // camps whose soldiers are still locked.
        Hub().GameOver(true);
    }
    EXPECT_GE(layouts.size(), 12u);
    EXPECT_TRUE(Player().m_levelMgr.GetLevelData(LevelID(1))->IsRecycle());
}

TEST_F(CampaignLevelsTest, AHeroIsRebornWithTheStonesItCarriedAndOutOfReachOfEveryCamp) {
    UnlockSoldiers();  // so that every camp of blue stands
    for (const auto& [id, level] : DICT_LEVEL::Para()) {
        SCOPED_TRACE(level.SCENE);
        LoadLevel(level.LEVEL);
        Begin();
        Character& hero = Hero(Blue);
        for (int i = 0; i < 7; ++i) {
            hero.AddStone(*LoadTemplate("Stones/Stone")->GetComponent<Stone>());
        }
        // A blow of the full health kills at once. The wait that follows is 0.1 s longer than the
        // time to rebirth, so the hero has just come back when it is checked.
        hero.TakeDamage(hero.m_health.MaxHp());
        RunSeconds(Hub().m_characterMgr->m_rebornWaitTime + 0.1f);
        ASSERT_TRUE(hero.IsAlive());
        EXPECT_EQ(hero.m_charData->m_stoneCount, 7);
        // Where it comes back, nothing takes them from it before its player moves.
        RunSeconds(3);
        EXPECT_EQ(hero.m_charData->m_stoneCount, 7);
        Hub().GameOver(true);
    }
}

TEST_F(CampaignLevelsTest, TheAutomaticPlayerWinsTheFirstLevelTheSameWayForTheSameSeed) {
    int run = 0;
    const auto play = [&](std::uint64_t seed) {
        options.seed = seed;
        // Each run gets an empty data folder, since progress saved by one run would change the
        // next. The seed and the folder are set before Restart, so that the new engine starts with
        // both.
        options.environment.dataFolder = Format("{0}/run{1}", TempFolder(), ++run);
        Restart();
        return Play(1, Steering::Pilot);
    };
    const Outcome first = play(1);
    const Outcome other = play(2);
    EXPECT_TRUE(first.won);
    EXPECT_TRUE(other.won);
    // Shows that the seed does change the battle. Without this, the equality below would also hold
    // if the seed had no effect at all.
    EXPECT_NE(other, first);
    EXPECT_EQ(play(1), first);
}

TEST_F(CampaignLevelsTest, AnIdlePlayerLoses) {
    EXPECT_FALSE(Play(1, Steering::None).won);
    // The first level is lost with what a new player has. The later two are played with all
    // soldiers unlocked, so that the loss is due to the idle player and not to camps that are
    // missing.
    UnlockSoldiers();
    EXPECT_FALSE(Play(15, Steering::None).won);
    EXPECT_FALSE(Play(30, Steering::None).won);
}

TEST_F(CampaignLevelsTest, ANewcomerWinsTheFirstLevelWithTheMouse) {
    EXPECT_TRUE(Play(1, Steering::Novice).won);
}

}  // namespace
}  // namespace dralm
