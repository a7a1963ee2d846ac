/*
 * Checks the parts of the player that depend on tables and on the clock: name, experience, bag,
 * login days, offline gold and adverts. Time passes either inside a run, through frames or a
 * pause, or between two runs through ComeBackAfter, which saves and restarts. After such a restart
 * the tests ask Player() again and do not keep an old reference.
 */
#include "progress/ProgressTest.h"

namespace dralm {
namespace {

using enum EExcelConstantID;
using PlayerTest = ProgressTest;

TEST_F(PlayerTest, ANewPlayerHasANameALevelAndAHero) {
    // Set before the restart, so that the new run finds this language; the default name below
    // depends on it.
    options.environment.language = DeviceLanguage::SimplifiedChinese;
    Restart();
    Start();
    ObjPlayer& player = Player();
    EXPECT_EQ(player.m_time.EnterGameType(), EEnterGameType::FirstTime);
    EXPECT_EQ(player.m_bag.Items().front().ItemID(), static_cast<int>(EItemId::Gold));
    EXPECT_EQ(player.FindItem(player.GetUsingRoleID())->Type(), EItemType::Role);

    player.SetPlayerName("Ada");
    EXPECT_EQ(player.PlayerName(), "Ada");
    // An empty name counts as none and brings the default back.
    player.SetPlayerName("");
    EXPECT_EQ(player.PlayerName(), "玩家");

    const AddExpRes award = player.AddExp(25);
    EXPECT_TRUE(award.m_isLevelUp);
    EXPECT_EQ(std::tuple(award.m_fromLevel, award.m_toLevel, award.m_toExp), std::tuple(1, 3, 5));
}

TEST_F(PlayerTest, CountsRoundDownAndNeverGoIntoDebt) {
    ObjBag bag;
    bag.AddItem(7, 10.9);
    bag.AddItem(7, 2.7);
    // Unrounded, 10.9 + 2.7 - 2.9 would leave 10.7. The bag holds 10, so taking 11 is refused and
    // changes nothing.
    EXPECT_TRUE(bag.ReduceItem(7, 2.9));
    EXPECT_FALSE(bag.ReduceItem(7, 11));
    // Item 8 was never added. Even taking 0 of it fails, and the attempt must not leave an entry
    // behind.
    EXPECT_FALSE(bag.ReduceItem(8, 0));
    EXPECT_EQ(bag.Items().size(), 1u);
    EXPECT_EQ(bag.GetItemCount(7), 10);
}

TEST_F(PlayerTest, EachChangeOfDateIsOneLoginDay) {
    const struct {
        double away;
        EEnterGameType type;
        int offlineSeconds;
        // The clock starts at 18:00, so the first absence ends at 23:59 on the same date and the
        // next, one minute long, crosses midnight. Ten days away add a single login day. A clock
        // set back by a day is a change of date too, but its offline time is 0 and not negative.
        int days;
    } starts[] = {{6 * Hour - 60, EEnterGameType::Today, 21540, 1},  // at 23:59
                  {60, EEnterGameType::Morrow, 60, 2},
                  {10 * Day, EEnterGameType::Morrow, 864000, 3},
                  {-Day, EEnterGameType::Morrow, 0, 4}};
    Start();
    for (const auto& start : starts) {
        ComeBackAfter(start.away);
        const ObjTime& time = Player().m_time;
        EXPECT_EQ(std::tuple(time.EnterGameType(), time.OfflineTimes(), time.TotalLoginDays()),
                  std::tuple(start.type, start.offlineSeconds, start.days));
    }
}

TEST_F(PlayerTest, TimeAwayEarnsGoldInThreeStages) {
    WriteTable<OFFLINE>({{.ID = 1, .LEVEL = 10}});
    WriteConstants({{GAME_OFFLINE_STAGE1_TIME, 5},
                    {GAME_OFFLINE_STAGE2_TIME, 60},
                    {GAME_OFFLINE_STAGE3_TIME, 240},
                    {GAME_OFFLINE_MAX_TIME, 720},
                    {GAME_OFFLINE_STAGE1_COEFFICIENT, 1},
                    {GAME_OFFLINE_STAGE2_COEFFICIENT, 0.5},
                    {GAME_OFFLINE_STAGE3_COEFFICIENT, 0.25}});
    Start();
    // Whole minutes earn 10 gold each, times the coefficient of their stage. For 241 minutes that
    // is 60 * 10 + 180 * 5 + 1 * 2.5 = 1502.5, rounded down to 1502. At 1000 minutes the maximum
    // of 720 applies: 600 + 900 + 480 * 2.5 = 2700. Below 5 minutes there is nothing.
    const std::pair<double, double> goldByMinutes[] = {{4.9, 0},    {5, 50},     {59.9, 590},
                                                       {241, 1502}, {300, 1650}, {1000, 2700}};
    for (const auto& [minutes, gold] : goldByMinutes) {
        ComeBackAfter(minutes * 60);
        EXPECT_EQ(Player().m_offline.RewardCount(), gold) << minutes;
    }

    ObjOffline& offline = Player().m_offline;
    // Neither this call nor the second receipt adds anything: the total is the waiting 2700 paid
    // out once, doubled.
    offline.CalculateOfflineReward(600);  // one is waiting already
    offline.ReceiveOfflineReward(2);
    offline.ReceiveOfflineReward(2);
    EXPECT_EQ(Player().GetItemCount(EItemId::Gold), 5400);
    // The table has no further row, so the upgrade leaves the level as it was.
    offline.Upgrade();
    EXPECT_EQ(offline.CurLevel(), 10);
}

TEST_F(PlayerTest, AMalformedGoldAMinuteIsLoggedAndEarnsNothing) {
    WriteTable<OFFLINE>(
        {{.ID = 1, .GOLD_PRE_MINUTE = "2.5"}, {.ID = 2, .REQUIRE = 1, .GOLD_PRE_MINUTE = "12k"}});
    Start();
    ObjOffline& offline = Player().m_offline;
    EXPECT_EQ(offline.CurValue(), 2.5f);
    // Moves on to row 2, whose text starts with digits but is refused as a whole and not read as
    // 12.
    offline.Upgrade();
    ExpectError("the gold a minute \"12k\" of row 2 is not a plain decimal number");
    EXPECT_EQ(offline.CurValue(), 0);
}

TEST_F(PlayerTest, AdvertsKeepTheirQuietTimeTheirIntervalAndTheirDay) {
    WriteConstants({{GAME_AD_INTERSITIAL_INTERVAL, 2}, {GAME_AD_INTERSITIAL_UNLOCK_TIME, 100}});
    Start();
    ComeBackAfter(99);
    EXPECT_FALSE(Player().m_advertise.CanShowAd(AdType::Interstitial));
    // The second absence brings the time since the first start to 100 seconds, the unlock time,
    // which therefore carries on across restarts.
    ComeBackAfter(1);
    ObjAdvertise& adverts = Player().m_advertise;
    EXPECT_TRUE(adverts.CanShowAd(AdType::Interstitial));
    // A rewarded advert also starts the two-second interval for interstitials.
    adverts.OnAdShowed(AdType::Rewarded);
    EXPECT_FALSE(adverts.CanShowAd(AdType::Interstitial));
    RunSeconds(2.1);
    EXPECT_TRUE(adverts.CanShowAd(AdType::Interstitial));

    // It is a little after 18:00, so six hours lead past midnight, and one more day past the next.
    // The daily count must reset while the game keeps running, without a reload.
    for (const double untilAfterMidnight : {6 * Hour, Day}) {
        EXPECT_EQ(adverts.m_rewardAdCount, 1);
        engine->Pause();
        engine->Resume(untilAfterMidnight);
        RunFrames();
        EXPECT_EQ(adverts.m_rewardAdCount, 0);
        adverts.OnAdShowed(AdType::Rewarded);
    }
    // The same date keeps the count through a save and a load; a new date clears it.
    ComeBackAfter(1);
    EXPECT_EQ(Player().m_advertise.m_rewardAdCount, 1);
    ComeBackAfter(Day);
    EXPECT_EQ(Player().m_advertise.m_rewardAdCount, 0);
}

}  // namespace
}  // namespace dralm
