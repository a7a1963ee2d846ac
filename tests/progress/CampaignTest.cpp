/*
 * Plays the small campaign of ProgressTest and compares its state as a string of letters. Win
 * enters and completes a level and then asks the manager to unlock what follows; ComeBackAfter
 * adds a save and a reload in between.
 */
#include "progress/ProgressTest.h"

namespace dralm {
namespace {

class CampaignTest : public ProgressTest {
protected:
    static ObjLevelManager& Levels() { return Player().m_levelMgr; }

    // UnlockAfterWin looks at the level just played, so entering and completing it have to come
    // first.
    static UnlockLevelResult Win(int level) {
        Player().OnEnterLevel(level);
        Player().OnCompletedLevel(level);
        return Levels().UnlockAfterWin();
    }

    /// A letter a chapter, a space, and a letter a level: locked, open or won.
    static std::string State() {
        // Locked is tested first, so a step that is not unlocked shows as L even if it is marked
        // completed. A new campaign reads "OL OLL".
        const auto letters = [](const auto& steps) {
            std::string text;
            for (const auto& [id, step] : steps) {
                text += !step.IsUnlock() ? 'L' : step.IsCompleted() ? 'W' : 'O';
            }
            return text;
        };
        return letters(Levels().m_chapters) + " " + letters(Levels().m_levels);
    }
};

TEST_F(CampaignTest, UnlocksAlongTheChainAndStartsOverAfterTheLastLevel) {
    Start();
    EXPECT_EQ(State(), "OL OLL");
    EXPECT_FALSE(Levels().HasNewLevel() || Levels().HasNewChapter());

    EXPECT_EQ(Win(1).m_newLevel, Levels().GetLevelData(2));
    ComeBackAfter(1);
    EXPECT_EQ(State(), "OL WOL");
    EXPECT_EQ(Levels().LastSelectLevelID(), 2);

    EXPECT_EQ(Win(2).m_newChapter, Levels().GetChapterData(200));
    EXPECT_EQ(State(), "WO WWO");

    // Level 3 is the last, so the campaign starts over: the wins are cleared, the recycle mark is
    // set and level 1 is open again.
    EXPECT_EQ(Win(3).m_newLevel, Levels().GetNextEnterLevelData(3));
    EXPECT_EQ(State(), "OL OLL");
    EXPECT_TRUE(Levels().GetLevelData(3)->IsRecycle());
    // No table row has this number, so the count stays at 3.
    Player().OnCompletedLevel(99);
    EXPECT_EQ(Levels().CompletedLevelCount(), 3);
}

TEST_F(CampaignTest, ReplayingOrQuittingAWonLevelKeepsTheCampaign) {
    Start();
    Win(1);
    Win(2);
    EXPECT_FALSE(Win(1).m_hasNewLevel);
    EXPECT_EQ(State(), "WO WWO");
    // Counts wins and not levels: 1, 2 and 1 again.
    EXPECT_EQ(Levels().CompletedLevelCount(), 3);

    ComeBackAfter(1);
    EXPECT_EQ(State(), "WO WWO");
    EXPECT_EQ(Levels().LastSelectLevelID(), 3);
}

TEST_F(CampaignTest, AStartWithNothingLeftToWinReopensTheFirstLevel) {
    Start();
    Win(1);
    Win(2);
    Player().OnEnterLevel(3);
    // No UnlockAfterWin follows, so the save holds three won levels and nothing open. The next
    // start has to repair that.
    Player().OnCompletedLevel(3);
    ComeBackAfter(1);
    EXPECT_EQ(State(), "OL OLL");
    EXPECT_EQ(Levels().LastSelectLevelID(), 0);
    EXPECT_FALSE(Levels().HasNewLevel() || Levels().HasNewChapter());
}

TEST_F(CampaignTest, ASaveFollowsChangedTables) {
    Start();
    Win(1);
    WriteTable<CHAPTER>({{.ID = 100}});
    // Level 2 is gone. Level 3 still has its row, but it names a chapter and a required level that
    // no longer exist, and it gets no entry. The new level 4 requires level 1, which the save has
    // as won, so it opens at once.
    WriteTable<LEVEL>({levels[0], levels[2], {.ID = 4, .CHAPTER_ID = 100, .REQUIRE = 1}});
    ComeBackAfter(1);
    EXPECT_EQ(IdsOf(Levels().m_levels), (std::vector{1, 4}));
    EXPECT_EQ(State(), "O WO");
    EXPECT_EQ(Levels().LastSelectLevelID(), 4);
}

}  // namespace
}  // namespace dralm
