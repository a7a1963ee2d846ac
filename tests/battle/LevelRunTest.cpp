/*
 * Checks which level a start opens and what the end of a level books: gold, unlocked levels, and
 * progress towards soldiers and monsters. Most of it needs no fighting, as Play loads a level,
 * begins it and declares the result at once through the Hub. The results are then read from the
 * data of the current GameController, and lasting progress from the player. Within a test the
 * order of the runs matters, since each one builds on what the earlier ones unlocked.
 */
#include "battle/level/GameController.h"
#include "battle/level/LevelStart.h"
#include "engine/core/Format.h"
#include "frame/events/EventManager.h"
#include "progress/player/ObjPlayer.h"
#include "support/BattleTest.h"
#include "tables/Tables.h"

namespace dralm {
namespace {

class LevelRunTest : public BattleTest {
protected:
    static ObjLevelManager& Levels() { return Player().m_levelMgr; }
    static double Gold() { return Player().GetItemCount(EItemId::Gold); }

    const GameData& Play(int level, bool win) {
        LoadLevel(level);
        Begin();
        Hub().GameOver(win);
        // The reference leads into the data of this run's controller. A caller that reads several
        // results, or needs them after another Play, takes a copy.
        return *GameController::Instance()->m_gameData;
    }
};

TEST_F(LevelRunTest, AStartFindsItsLevelOrSaysThatThereIsNone) {
    using enum ELoadLevelOnNoSelect;
    BootOnce();
    LEVEL_DATA stranger = *DICT_LEVEL::Para().Find(LevelID(3));
    // The copy still says level 3 but has an ID that the table lacks. Its case expects level 2, so
    // a given row counts by its ID and otherwise the last selected level is used.
    stranger.ID = 77;
    const struct {
        int lastSelected;
        const LEVEL_DATA* given;
        ELoadLevelOnNoSelect otherwise;
        int expected;
    } cases[] = {
        {LevelID(2), DICT_LEVEL::Para().Find(LevelID(3)), LastSelectLevel, 3},
        {LevelID(2), nullptr, LastSelectLevel, 2},
        {LevelID(2), nullptr, DefaultLevel, 1},
        {0, nullptr, LastSelectLevel, 1},
        {LevelID(2), &stranger, LastSelectLevel, 2},
    };
    for (const auto& each : cases) {
        // Set anew for each case, so that no start can influence the next. An ID of 0 stands for
        // no selection and leads to level 1.
        Levels().SetLastSelectLevelID(each.lastSelected);
        CommonHelper::StartLevel(each.given, each.otherwise);
        FinishSwitch();
        EXPECT_EQ(Scenes::Active()->Name(), Format("Level{0:D2}", each.expected));
        EXPECT_EQ(GameController::Instance()->m_gameData->m_levelExcel->LEVEL, each.expected);
    }
    EXPECT_EQ(GameRoot::CurState(), EGameStateType::Game);

    ExpectError("缺失关卡数据");
    // 9 is no value of the enum, so with no row given either there is nothing to fall back on: an
    // error is logged and no switch begins.
    CommonHelper::StartLevel(nullptr, static_cast<ELoadLevelOnNoSelect>(9));
    EXPECT_FALSE(SceneChangeController::IsSwitching());
}

TEST_F(LevelRunTest, ALossIsBookedBeforeItIsAnnouncedAndTheRestartIsAFreshRun) {
    LoadLevel(1);
    const double before = Gold();
    double announced = 0;
    GameSystem::EventMgr()->AddListener(EEventType::Game_Lose, [&](const EventPtr&) {
        // The sum is taken inside the listener, so 30 proves two things: the gold was already
        // booked, and the loss was announced once. A second announcement would have made it 60.
        announced += Gold() - before;
        return false;
    });
    Begin();
    Hub().GameOver(false);
    // The first result stands; a win declared after a loss changes nothing.
    Hub().GameOver(true);
    EXPECT_EQ(announced, 30);
    EXPECT_EQ(Levels().CompletedLevelCount(), 0);

    CommonHelper::ReStartLevel();
    FinishSwitch();
    EXPECT_FALSE(GameController::Instance()->m_gameData->m_gameReward);
    Begin();
    Hub().GameOver(true);
    // 30 from the loss and 100 from the win after the restart.
    EXPECT_EQ(Gold() - before, 130);
    EXPECT_TRUE(Levels().GetLevelData(LevelID(2))->IsUnlock());
}

TEST_F(LevelRunTest, WinsUnlockSoldiersAndMonstersAndAReplayLocksNothing) {
    UnlockSoldierTypeResult soldier = Play(1, true).m_unlockSoldierRes;
    EXPECT_EQ(soldier.m_unlockType, ESoldierType::Archer);
    // Progress went from 0 to 1 of the 2 wins that the archer needs, so the type is not new until
    // level 2 is won.
    EXPECT_EQ(std::tuple(soldier.m_preLevel, soldier.m_curLevel, soldier.m_targetLevel),
              std::tuple(0, 1, 2));
    EXPECT_FALSE(soldier.m_hasNewSoldierType);

    EXPECT_TRUE(Play(2, true).m_unlockSoldierRes.m_hasNewSoldierType);
    EXPECT_NE(Player().GetUsingSoldierID(ESoldierType::Archer), 0);

    // Winning level 1 again unlocks no level, and level 3, opened by the win before, stays open.
    EXPECT_FALSE(Play(1, true).m_unlockLevelRes.m_hasNewLevel);
    EXPECT_TRUE(Levels().GetLevelData(LevelID(3))->IsUnlock());

    const GameData third = Play(3, true);
    soldier = third.m_unlockSoldierRes;
    EXPECT_EQ(soldier.m_unlockType, ESoldierType::Magician);
    // The count for the next type starts again at 0, and the replay of level 1 has not added to
    // it.
    EXPECT_EQ(std::tuple(soldier.m_preLevel, soldier.m_curLevel, soldier.m_targetLevel),
              std::tuple(0, 1, 4));
    EXPECT_EQ(third.m_unlockMonsterRes.m_monsterShopItem, nullptr);

    const UnlockMonsterResult firstChips = Play(4, true).m_unlockMonsterRes;
    EXPECT_GT(firstChips.m_curChipCount, 0);
    EXPECT_FALSE(firstChips.m_hasNewMonster);
    EXPECT_TRUE(Play(5, true).m_unlockMonsterRes.m_hasNewMonster);
    EXPECT_NE(Player().m_monsterMgr.GetLastUnlockedMonsterItem(), nullptr);
    // Levels 1 to 5 make five wins, and the replay of level 1 counts as the sixth.
    EXPECT_EQ(Levels().CompletedLevelCount(), 6);
}

}  // namespace
}  // namespace dralm
