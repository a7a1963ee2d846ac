#include <set>

#include "battle/buildings/BuildingController.h"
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
        bool operator==(const Outcome&) const = default;
    };

    enum class Steering { None, Pilot, Novice };

    Outcome Play(int level, Steering steering) {
        LoadLevel(level);
        Outcome outcome;
        Hub().OnSoldierCreated.Add([&](EAlignment) { ++outcome.soldiers; });
        Begin();
        playtest::HeroPilot pilot;
        playtest::NovicePilot novice(options.seed);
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
        const std::vector<Vec3> corners = Navigation::FindPath(from, to).corners;
        return !corners.empty() && glm::distance(corners.back(), to) <= distance;
    }

    static void ExpectStonesInReach() {
        for (const Ref<PolygonArea>& area : Scenes::FindComponents<PolygonArea>()) {
            for (int i = 0; i < 40; ++i) {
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
                return glm::distance(stop, field->GetTransform().Position()) < sight - 2;
            };
            EXPECT_TRUE(std::ranges::any_of(fields, isInSight)) << stop.x << ", " << stop.z;
        }
    }
};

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
        options.environment.dataFolder = Format("{0}/run{1}", TempFolder(), ++run);
        Restart();
        return Play(1, Steering::Pilot);
    };
    const Outcome first = play(1);
    const Outcome other = play(2);
    EXPECT_TRUE(first.won);
    EXPECT_TRUE(other.won);
    EXPECT_NE(other, first);
    EXPECT_EQ(play(1), first);
}

TEST_F(CampaignLevelsTest, AnIdlePlayerLoses) {
    EXPECT_FALSE(Play(1, Steering::None).won);
    UnlockSoldiers();
    EXPECT_FALSE(Play(15, Steering::None).won);
    EXPECT_FALSE(Play(30, Steering::None).won);
}

TEST_F(CampaignLevelsTest, ANewcomerWinsTheFirstLevelWithTheMouse) {
    EXPECT_TRUE(Play(1, Steering::Novice).won);
}

}  // namespace
}  // namespace dralm
