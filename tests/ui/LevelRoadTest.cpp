// From the home screen through a level and on to the next, on the real scenes.
#include "engine/canvas/Button.h"
#include "frame/events/EventManager.h"
#include "progress/shop/ShopDataHelper.h"
#include "progress/shop/ShopEntries.h"
#include "support/LevelWindowsTest.h"
#include "tables/Tables.h"
#include "tables/text/TolvarTextLocalization.h"
#include "ui/campaign/UILevelProgress.h"
#include "ui/events/UIEvents.h"

namespace dralm {

namespace {

using testing::ElementsAre;

// Slime is the monster that OfferSlime puts on offer and that level 5 brings; Yeti is the one the
// next day's offer must grant.
constexpr int Slime = 2040101;
constexpr int Yeti = 2040301;

// Adds to the window fixture what tests spanning several levels share: the number of the level in
// play, playing up to a given level, a press that skips the input path, and a popup raised by its
// event.
class LevelRoadTest : public LevelWindowsTest {
protected:
    // Level ids run on without gaps from LevelID(0), so the difference is the plain level number
    // that the tests compare with.
    static int CurrentLevel() { return Player().m_levelMgr.LastSelectLevelID() - LevelID(0); }

    /// Wins the levels before that one, declines every offer, and stops at its prepare window.
    void PlayUpTo(int level) {
        // It starts from level 1 on every call, so a second PlayUpTo in one test plays the early
        // levels again instead of carrying on.
        LoadLevel(1);
        while (CurrentLevel() < level) {
            Win();
            // A failed ASSERT leaves only PlayUpTo. The calling test goes on, and its own later
            // checks then fail as well.
            ASSERT_TRUE(RunUntil(
                [] {
                    // The predicate acts as well as asks. On each poll it presses whichever offer
                    // can be pressed, as which one comes depends on the level just won, and only
                    // then looks for NextLevel.
                    for (const char* closer : {"AcceptSoldier", "DeclineMonster"}) {
                        if (CanPress(closer)) {
                            PostClick(Shown(closer));
                        }
                    }
                    return CanPress("NextLevel");
                },
                20));
            Click("NextLevel");
            FinishSwitch();
        }
    }

    /// Gets a click past the loading screen, as a second press in the first one's frame would.
    static void ClickAgain(std::string_view name) {
        // Raising onClick directly leaves out the pointer and whatever covers the button, so what
        // is tested is the handler's own guard against a second press.
        Object(name).GetComponent<Button>()->onClick.Raise();
    }

    // Raises the popup's event without winning a level first. The callback is what the popup runs
    // on closing, so a test can count the closings.
    void OfferSlime(Action onClosed) {
        RaiseEvent<ShowUnlockMonsterEvent>(
            ShopDataHelper::GetShopItemDataWithItemID(EShopType::Monster_N, Slime), onClosed);
    }
};

// Follows one player's first session: list, prepare window, countdown, win, next level and back
// home. The delays bracket each appearance closely, so a change to a window's timing shows up
// here.
TEST_F(LevelRoadTest, LeadsFromHomeThroughAWinToTheNextLevelAndBack) {
    Boot();
    Click("Play");
    Await("Level1");
    EXPECT_FALSE(CanPress("Level2"));
    Click("Level1");
    EXPECT_EQ(TextOf("LevelName"), "First Steps");
    RecordReports();
    Click("PlayLevel");
    // The second press must not start a second scene switch; the logged switches, counted below,
    // would then be two.
    ClickAgain("PlayLevel");
    Await("Start");
    EXPECT_EQ(CountLogged("开始切换场景"), 1);
    EXPECT_TRUE(IsShown("HowToPlay"));

    // Drops what entering the level reported, so that the exact list below holds only what Start
    // causes, in its order.
    reports.clear();
    Click("Start");
    EXPECT_THAT(reports, ElementsAre("Basic:Click:Start", "Stage:Enter:1"));
    // Each digit stands for one second. It is read at 0.8 s, late but still inside its second, and
    // the remaining 0.2 s bring the next one: 0.8 + 0.2 = 1.
    for (const char* digit : {"3", "2", "1"}) {
        RunSeconds(0.8);
        EXPECT_EQ(TextOf("Digit"), digit);
        EXPECT_FALSE(Hero(EAlignment::Blue).IsGamePlaying());
        RunSeconds(0.2);
    }
    // Two spare frames absorb the rounding of three summed seconds before the hero has to be
    // playing.
    RunFrames(2);
    EXPECT_TRUE(IsShown("Go"));
    EXPECT_TRUE(Hero(EAlignment::Blue).IsGamePlaying());
    RunSeconds(0.6);
    EXPECT_FALSE(IsShown("Go"));

    Hub().GameOver(true);
    // Together with the 0.2 s below this brackets the reward's entrance: hidden at 1.9 s after the
    // win, shown at 2.1 s.
    RunSeconds(1.9);
    EXPECT_FALSE(IsShown("StoneCounter") || IsShown("Reward"));
    RunSeconds(0.2);
    // The reward's text comes before its coins, so for a while the window says +100 and the
    // counter still 0. Reading both at this moment pins that order.
    EXPECT_EQ(TextOf("Reward"), "+100");
    EXPECT_EQ(TextOf("Gold"), "0") << "the coins have not arrived yet";
    Await("NextLevel");
    EXPECT_EQ(TextOf("Gold"), "100");
    // One win of the two that lead to the archers, who come with level 2: 1 / 2 = 50%.
    EXPECT_EQ(TextOf("Percent"), "50%");

    reports.clear();
    Click("NextLevel");
    ClickAgain("NextLevel");
    // Two presses, one report: the second press may start neither another advertisement nor
    // another switch.
    EXPECT_THAT(reports, ElementsAre("Ad:Inter:ClaimSuccess"));
    Await("Start");
    // The log is not cleared between the switches, so the count is the first switch plus this one.
    EXPECT_EQ(CountLogged("开始切换场景"), 2);
    EXPECT_EQ(TextOf("LevelName"), "Level 2");
    EXPECT_FALSE(IsShown("HowToPlay"));

    Click("Home");
    Click("Play");
    Await("Level2");
    EXPECT_TRUE(Shown("Level1").Find("Passed")->IsActive());
    EXPECT_FALSE(CanPress("Level3"));
    Click("Return");
    Await("Play");
}

TEST_F(LevelRoadTest, ALossPaysAndOffersTheSameLevelOnce) {
    LoadLevel(3);
    // Sets the count of wins apart from the level being played, so that the retry report below
    // tells which of the two it uses: 4 + 1 = 5, not 3.
    Player().m_levelMgr.SetCompletedLevelCount(4);
    StartBattle();
    Hub().GameOver(false);
    // Restart must come about three seconds after the loss: hidden at 2.9 s and shown at 3.1 s.
    RunSeconds(2.9);
    EXPECT_EQ(TextOf("Reward"), "+30");
    EXPECT_FALSE(IsShown("Restart"));
    RunSeconds(0.2);
    EXPECT_TRUE(IsShown("Restart"));
    RunSeconds(2);
    EXPECT_EQ(TextOf("Gold"), "30");

    RecordReports();
    Click("Restart");
    ClickAgain("Restart");
    // The doubled press adds no second pair of reports, and the advertisement's comes before the
    // retry's.
    EXPECT_THAT(reports, ElementsAre("Ad:Inter:ClaimFail", "Stage:Retry:5"));
    Await("Start");
    EXPECT_EQ(CurrentLevel(), 3);
}

// The pointer goes down in the battle and comes up on Restart once the lose window has opened
// beneath it. Only a press that also began on the button may count as a click.
TEST_F(LevelRoadTest, APressHeldFromTheBattleClicksNothingInTheLoseWindow) {
    LoadLevel(3);
    // Expects a battle already lost. It leaves the lose window and starts the next battle, so that
    // each round of the loop begins in the same state.
    const auto loseAndRestart = [this] {
        Await("Restart");
        ClickAgain("Restart");
        Await("Start");
        StartBattle();
    };
    StartBattle();
    Hub().GameOver(false);
    Await("Restart");
    // The button's place is measured in a first lose window, because later the pointer has to be
    // there before the button exists. The ASSERT in the loop checks that it has not moved.
    const Vec2 restart = Canvas::ScreenArea(Shown("Restart")).Center();
    loseAndRestart();
    RecordReports();
    const Vec2 away = restart + Vec2(0, 200);
    // Held still on the spot, and walked about and brought back to it.
    const std::vector<std::vector<Vec2>> holds = {{restart}, {restart, away, restart}};
    for (const std::vector<Vec2>& hold : holds) {
        // Pressed while the battle still runs, and the frame lets the press be taken in before the
        // loss.
        Input::PostPointerDown(hold.front());
        RunFrames();
        Hub().GameOver(false);
        // Half a second per position makes 0.5 s for the first hold and 1.5 s for the second. Both
        // end before Restart appears, about three seconds after the loss, so the pointer is
        // waiting on the spot.
        for (const Vec2& position : hold) {
            Input::PostPointerMove(position);
            RunSeconds(0.5);
        }
        Await("Restart");
        ASSERT_EQ(Canvas::ScreenArea(Shown("Restart")).Center(), restart);
        Input::PostPointerUp(restart);
        RunSeconds(1);
        // A click on Restart would have filed a Stage:Retry report, so the absence of one proves
        // that the release did nothing.
        EXPECT_THAT(reports, testing::Not(testing::Contains(testing::HasSubstr("Retry"))));
        EXPECT_TRUE(CanPress("Restart"));
        // This restart files a retry report of its own, which is why the reports are cleared only
        // after it.
        loseAndRestart();
        reports.clear();
    }
}

// Differs from the held press above in that the battle is left to end by itself and the pointer
// keeps moving the whole time, reaching the button only after the window is open.
TEST_F(LevelRoadTest, APressHeldThroughALostBattleClicksNothingAfterIt) {
    LoadLevel(1);
    StartBattle();
    Hub().GameOver(false);
    Await("Restart");
    const Vec2 restart = Canvas::ScreenArea(Shown("Restart")).Center();
    ClickAgain("Restart");
    Await("Start");
    StartBattle();
    RecordReports();
    Input::PostPointerDown(restart + Vec2(0, 80));
    RunFrames();
    int step = 0;
    // No GameOver is called here, so the battle has to be fought to its loss, hence the large
    // limit.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Moves the pointer every poll through ten places 10 apart: step 1 gives x + 10, step
            // 9 gives x + 90, step 10 is back at x. It stays 80 off the button's centre in y.
            Input::PostPointerMove(restart + Vec2((++step % 10) * 10.0f, 80));
            return CanPress("Restart");
        },
        400));
    Input::PostPointerMove(restart);
    RunSeconds(0.5);
    Input::PostPointerUp(restart);
    RunSeconds(1);
    EXPECT_THAT(reports, testing::Not(testing::Contains(testing::HasSubstr("Retry"))));
}

TEST_F(LevelRoadTest, OnlyAWatchedVideoDoublesTheRewardAndOnlyOnce) {
    LoadLevel(1);
    Win();
    // The video is broken off. The notice is closed with OK, and the plain 100 for the win must
    // remain.
    host->SetVideoScript([] { return DesktopHost::VideoOutcome{false}; });
    Click("DoubleReward");
    Click("OK");
    EXPECT_EQ(Gold(), 100);

    host->SetVideoScript([] { return DesktopHost::VideoOutcome{true, 1}; });
    Click("DoubleReward");
    // Pressed again while the one-second video runs. A second doubling would bring more than the
    // 200 checked below.
    ClickAgain("DoubleReward");
    RunSeconds(7);
    EXPECT_EQ(Gold(), 200);
    EXPECT_EQ(TextOf("Reward"), "+200");
    EXPECT_EQ(TextOf("Gold"), "200");
    EXPECT_FALSE(IsShown("DoubleReward"));
    EXPECT_TRUE(CanPress("NextLevel"));
}

// The win's own coins and the doubling's coins can be in the air together. The counter may show
// the first 100 as soon as they land, but the second 100 only with the coins that carry it.
TEST_F(LevelRoadTest, TheCoinsOfADoublingBringItWheneverTheVideoWasWatched) {
    // From the first flight's start to after it has arrived.
    for (const double pressedAfter : {0.0, 0.5, 1.2, 3.0}) {
        LoadLevel(1);
        // Everything is measured from this amount, so a round need not start with an empty purse.
        const double before = Gold();
        Win();
        RunSeconds(pressedAfter);
        Click("DoubleReward");
        ASSERT_TRUE(RunUntil([] { return TextOf("Reward") == "+200"; }));
        // The doubling's coins set off now, and the last of them 0.8 s later.
        double mostShown = 0;
        // Watches every frame of the second flight and keeps the highest amount, since one look at
        // the end could miss a counter that jumped early.
        for (double seconds = 0; seconds < 0.8; seconds += FrameTime) {
            RunFrames();
            mostShown = std::max(mostShown, std::stod(TextOf("Gold")));
        }
        EXPECT_LE(mostShown, before + 100) << "pressed " << pressedAfter << " s after the show";
        EXPECT_TRUE(RunUntil([&] { return TextOf("Gold") == ToText(before + 200); }, 3));
        EXPECT_EQ(Gold(), before + 200);
    }
}

// Offline gold can be claimed before or while another window shows gold. Whichever window is open
// has to end on the amount the player really owns.
TEST_F(LevelRoadTest, GoldClaimedOverAWindowReachesItsCounter) {
    const auto claimOfflineGold = [this] {
        // A pause with 3600 passing before the resume is what makes the offline offer appear.
        engine->Pause();
        engine->Resume(3600);
        Click("CollectOffline");
        RunSeconds(2);
    };
    for (const bool isWin : {false, true}) {
        LoadLevel(1);
        StartBattle();
        Hub().GameOver(isWin);
        // Long enough for the window's own reward to arrive, so that a difference afterwards can
        // only come from the claimed gold.
        RunSeconds(6);
        claimOfflineGold();
        EXPECT_EQ(TextOf("Gold"), ToText(Gold())) << (isWin ? "won" : "lost");
    }

    // Claimed before the window shows, it is there at once; the reward still waits for its coins.
    LoadLevel(1);
    StartBattle();
    engine->Pause();
    engine->Resume(3600);
    Await("CollectOffline");
    // The waiting amount is read before the claim and added by hand, giving the total the player
    // owns before the win's 100.
    const double beforeTheWin = Gold() + Player().m_offline.RewardCount();
    Hub().GameOver(true);
    Click("CollectOffline");
    RunSeconds(3.2);
    // By now the offline gold must be counted, but the win's 100 not yet; two seconds later they
    // are in.
    EXPECT_EQ(TextOf("Gold"), ToText(beforeTheWin));
    RunSeconds(2);
    EXPECT_EQ(TextOf("Gold"), ToText(beforeTheWin + 100));

    LoadLevel(1);
    OfferSlime({});
    Await("DeclineMonster");
    claimOfflineGold();
    // The popup has a counter of its own, so it is looked up below the popup and not among all
    // objects named Gold.
    const Ref<SceneObject> popupGold = Shown("UnlockMonster").FindDescendant("Gold");
    EXPECT_EQ(popupGold->GetComponentsInChildren<Text>().at(0)->GetText(), ToText(Gold()));
}

TEST_F(LevelRoadTest, TheUnlockPopupsFollowTheGoldAlone) {
    LoadLevel(1);
    const auto popupGold = [](const char* popup) {
        const Ref<SceneObject> gold = Object(popup).FindDescendant("Gold");
        return gold->GetComponentsInChildren<Text>().at(0)->GetText();
    };
    // First gold is added silently and chips with an event: the popup must keep the old amount, 25
    // less than is owned. Then an announced change of 0 gold makes it catch up, which shows that
    // it listens for gold and not for any item.
    const auto showAndTell = [&](const char* popup) {
        Player().AddItem(static_cast<int>(EItemId::Gold), 25);  // unannounced
        Player().AddItem(EItemId::MonsterChips, 1);
        RunSeconds(1);
        EXPECT_EQ(popupGold(popup), ToText(Gold() - 25)) << popup;
        Player().AddItem(EItemId::Gold, 0);
        RunSeconds(1);
        EXPECT_EQ(popupGold(popup), ToText(Gold())) << popup;
    };
    OfferSlime({});
    Await("DeclineMonster");
    showAndTell("UnlockMonster");
    Click("DeclineMonster");
    RaiseEvent<ShowUnlockSoldierEvent>(ESoldierType::Archer, Action());
    Await("AcceptSoldier");
    showAndTell("UnlockSoldier");
}

TEST_F(LevelRoadTest, TheWinWindowMakesWayForWhatWasUnlocked) {
    PlayUpTo(2);
    Win();
    // Winning level 2 unlocks the archers, whose camp is shown before the reward.
    ASSERT_TRUE(RunUntil([] { return IsShown("Camp Picture"); }));
    EXPECT_EQ(TextOf("Name"), "Archer Camp");
    RunSeconds(2.9);
    EXPECT_FALSE(IsShown("Reward") || IsShown("AcceptSoldier"));
    // Accept was hidden a moment ago, so Click has to wait for it. Only after it do the bar and,
    // later, NextLevel come.
    Click("AcceptSoldier");
    EXPECT_EQ(TextOf("Percent"), "100%");
    EXPECT_FALSE(IsShown("NextLevel"));
    Await("NextLevel");

    // Mages are still locked when the first monster comes, so the bar is theirs.
    PlayUpTo(5);
    Win();
    Await("TakeMonster");
    EXPECT_EQ(TextOf("Name"), "Slime");
    Click("TakeMonster");
    Await("NextLevel");
    // Levels 3, 4 and 5 are three wins since the archers came, and they fill three quarters of the
    // bar.
    EXPECT_EQ(TextOf("Percent"), "75%");
    EXPECT_EQ(Player().GetUsingMonsterID(), Slime);
}

TEST_F(LevelRoadTest, WithAllTypesUnlockedTheBarCountsChipsAndTheStripMarksTheMonsters) {
    PlayUpTo(7);
    std::vector<int> marked;
    for (const Ref<SceneObject>& mark : Shown("Marks").Children()) {
        // The index counts from 0 and levels from 1, so a boss on the child at index 4 is recorded
        // as 5.
        if (mark->Find("Boss")->IsActive()) {
            marked.push_back(mark->SiblingIndex() + 1);
        }
    }
    EXPECT_THAT(marked, ElementsAre(5)) << "30 chips at 15 a win; 100 take until the next chapter";
    // Child 6 is the seventh mark, the level now being prepared.
    EXPECT_TRUE(Shown("Marks").Child(6).FindDescendant("Current")->IsActive());

    Win();
    // The bar starts where the previous win left it and then moves on. 100 chips at 15 a win take
    // seven wins, and 1/7 and 2/7 cut to whole percents are 14 and 28.
    EXPECT_EQ(TextOf("Percent"), "14%");
    Await("NextLevel");
    EXPECT_EQ(TextOf("Percent"), "28%");
}

TEST_F(LevelRoadTest, TheUnlockWalkGoesRoundTheCampaignAndEndsWithoutChips) {
    Boot();
    const auto walk = [](int chips, int start) {
        return UILevelProgress::CalculateUnlockLevelID(chips, false, LevelID(start));
    };
    EXPECT_EQ(walk(0, 4), LevelID(4));
    // At 15 chips a win, level 4 alone falls one short of 16, so the walk ends on level 5. With 0
    // chips wanted it stays where it started.
    EXPECT_EQ(walk(16, 4), LevelID(5));
    EXPECT_EQ(walk(11, 30), LevelID(4)) << "the first three levels give no chips";
    // An id outside the campaign gives 0 rather than a level.
    EXPECT_EQ(walk(5, 99), 0);
}

TEST_F(LevelRoadTest, AVideoGrantsItsMonsterAlsoAfterThePopupWasClosed) {
    LoadLevel(1);
    int closed = 0;
    OfferSlime([&] { ++closed; });
    Click("DeclineMonster");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Player().GetUsingMonsterID(), 0);

    host->SetVideoScript([] { return DesktopHost::VideoOutcome{true, 1}; });
    OfferSlime([&] { ++closed; });
    Await("DeclineMonster");
    Click("TakeMonster");
    // Closes the popup while the video is still running. The monster must arrive all the same, and
    // the end of the video must not run the callback once more: closed stays 2.
    ClickAgain("DeclineMonster");
    RunSeconds(2);
    EXPECT_EQ(Player().GetUsingMonsterID(), Slime);
    EXPECT_EQ(closed, 2);
}

TEST_F(LevelRoadTest, TheNextDayBeginsWithOfflineGoldAndARareMonster) {
    LoadLevel(1);
    EXPECT_FALSE(IsShown("Rate") || IsShown("TakeMonster"));
    // The date is read at start-up, so it is set before Restart.
    options.wallClock = DateTime(2030, 3, 5, 10);
    Restart();
    LoadLevel(1);
    const double waiting = Player().m_offline.RewardCount();
    ASSERT_GT(waiting, 0);
    EXPECT_EQ(TextOf("Rate"), "1");
    // The offers wait their turn behind the rating; Click below waits for each in order.
    EXPECT_FALSE(IsShown("CollectOffline") || CanPress("TakeMonster"));

    Click("CollectOffline");
    EXPECT_EQ(Gold(), waiting);
    // Start stays out of reach until the monster offer has been answered too.
    EXPECT_FALSE(CanPress("Start"));
    Click("TakeMonster");
    Await("Start");
    RunSeconds(2);
    EXPECT_EQ(Player().GetUsingMonsterID(), Yeti);
    EXPECT_EQ(TextOf("Gold"), ToText(waiting));
}

TEST_F(LevelRoadTest, TheListScrollsToTheOpenLevelAndTheDetailFillsItsStars) {
    Boot();
    ObjLevelManager& levels = Player().m_levelMgr;
    // Each level is first completed and then opens its successor, so after 29 rounds level 30 is
    // the newest open one.
    for (int number = 1; number < 30; ++number) {
        levels.OnLevelCompleted(LevelID(number));
        levels.UnlockAfterWin();
    }
    levels.GetLevelData(LevelID(29))->UpdateStars(2);
    Click("Play");
    // Nothing in the test scrolls, so level 30 can only be found if the list went there by itself.
    Await("Level30");

    const auto stars = [] {
        // Filled stars are told by name among the objects that are switched on, so the count
        // follows the animation: one at 0.3 s, two at 1.3 s.
        return std::ranges::count(Object("LevelDetail").SelfAndDescendants(false), "Filled",
                                  &SceneObject::Name);
    };
    Click("Level29");
    RunSeconds(0.3);
    EXPECT_EQ(stars(), 1);
    RunSeconds(1);
    EXPECT_EQ(stars(), 2);
    Click("Close");
    // Closes the window again before the stars have filled. Level 30 has none, and a filling left
    // over from level 29 would show up in its count.
    Click("Level29");
    Click("Close");
    Click("Level30");
    RunSeconds(1);
    EXPECT_EQ(stars(), 0);
}

TEST_F(LevelRoadTest, APreparedLevelGoesByItsOwnNumberWhenItIsPlayedAgain) {
    Boot();
    ObjLevelManager& levels = Player().m_levelMgr;
    // Eleven different levels are won, which opens level 12. The repeated win of level 3 makes the
    // count twelve, so a number taken from the count would be 13.
    for (int number = 1; number <= 11; ++number) {
        levels.OnLevelCompleted(LevelID(number));
        levels.UnlockAfterWin();
    }
    levels.OnLevelCompleted(LevelID(3));  // a win played again counts as well
    const auto prepare = [&](int number) {
        Click("Play");
        Await(Format("Level{0}", number));
        Click(Format("Level{0}", number));
        Click("PlayLevel");
        ClickAgain("PlayLevel");
        Await("Start");
        return TextOf("LevelName");
    };
    EXPECT_EQ(prepare(10), "Level 10");
    Click("Home");
    EXPECT_EQ(prepare(12), "Level 12") << "though twelve levels were won";
}

TEST_F(LevelRoadTest, TheSceneSettingsSkipScreens) {
    const std::pair<const char*, const char*> cases[] = {{"true", "Level1"}, {"false", "Start"}};
    for (const auto& [needList, firstControl] : cases) {
        Restart();
        LoadLevel(1);
        // The scene's own setting has to be gone, which takes a frame, before the replacement is
        // added; otherwise two would exist.
        Destroy(&Object("SceneSetting"));
        RunFrames();
        AddScene(std::string("[{name: Setting, SceneSetting: {m_needLevelSys: ") + needList +
                 "}}]");
        Click("Home");
        // With the list wanted, the switch ends on the level list; without it, directly on the
        // prepare window.
        EXPECT_TRUE(SceneChangeController::IsSwitching());
        Await(firstControl);
    }
}

TEST_F(LevelRoadTest, NoLabelShrinksBelowReadingSizeInAnyLanguage) {
    const auto checkLabels = [this] {
        for (const LANGUAGE language :
             {LANGUAGE::SIMPLIFIED_CHINESE, LANGUAGE::TRADITIONAL_CHINESE, LANGUAGE::ENGLISH}) {
            TolvarTextLocalization::SetLanguage(language);
            // The frames let the labels take the new language and lay themselves out before their
            // size is read.
            RunFrames(2);
            for (const Ref<Text>& label : Scenes::FindComponents<Text>()) {
                // Canvases with a negative order are left out of the check.
                if (label->GetComponentInParents<Canvas>()->SortOrder() >= 0) {
                    EXPECT_GE(label->Layout().size, 24) << label->GetText();
                }
            }
        }
    };
    Boot();
    checkLabels();
    Click("Play");
    Click("Level1");
    checkLabels();
    Click("PlayLevel");
    Await("Start");
    // Switches on every object under the controller, so that labels of windows not open at the
    // moment are measured as well.
    for (SceneObject* object : Object("UIGameController").SelfAndDescendants()) {
        object->SetActive(true);
    }
    checkLabels();
}

}  // namespace

}  // namespace dralm
