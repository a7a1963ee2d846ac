/*
 * Drives adverts, launch statistics, attribution, links and analytics, and compares the calls that
 * reach the host's classes with expected lists. The calls are recorded by class, so the bridge,
 * Device and PlayerStats are taken separately, and a test clears the calls it does not mean to
 * check. Events from the host arrive as posted messages, and the outcomes of adverts gather in
 * statuses through Recorder(). Stored counters outlast Relaunch(), which lets a test play through
 * a series of launches.
 */
#include "engine/audio/Audio.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "services/analytics/GameDataManager.h"
#include "services/bridge/BrenvikCurrentcyAdSingle.h"
#include "services/publisher/BVTimeManager.h"
#include "services/publisher/BrenvikAdManager.h"
#include "services/utilities/BrenvikUtils.h"
#include "services/utilities/CryptoPrefs.h"
#include "services/views/MoreGameManager.h"
#include "services/views/NativeAd.h"
#include "support/ServicesTest.h"

namespace dralm {
namespace {

constexpr const char* Bridge = BrenvikCurrentcyAdSingle::ClassName;

class PublisherTest : public ServicesTest {
protected:
    // Runs past the delayed loading of the reward video, which falls between 1.9 and 2.1 seconds,
    // and then discards the bridge's start-up calls. A shorter wait would let loadReward turn up
    // in a test's own list.
    void StartOnline() {
        host->answers = {
            {"hasNetwork", {true}}, {"isReady", {true}}, {"isReadyInterstitial", {true}}};
        Relaunch();
        BVTimeManager::Instance()->Init();
        RunSeconds(2.1);
        host->Take(Bridge);
    }

    // The operation is the name of the method called on the advert manager. The message is handled
    // in a later frame, so frames run before returning.
    void Receive(const std::string& operation, const std::string& message = "") {
        Host::Post("BrenvikAdverManager", operation, message);
        RunFrames();
    }

    // The parameter is auto because videos and interstitials share this recorder; the status is
    // stored by name, which suits whatever enum the callback is given.
    auto Recorder() {
        return [this](auto status) { statuses.push_back(EnumName(status)); };
    }

    Lines statuses;
};

TEST_F(PublisherTest, StartsTheBridgeAndPreloadsOnlyWithANetwork) {
    Lines calls{"init('','0','')",
                "initBanner('',0)",
                "setBannerListener('')",
                "initInterstitial('')",
                "setInterstitialListener('')",
                "initReward('')",
                "setRewardListener('')",
                "initNative('')",
                "setNativeListener('')"};
    Relaunch();
    RunSeconds(2.1);
    // Without a network the bridge is still set up completely, but no load call follows.
    EXPECT_EQ(host->Take(Bridge), calls);
    EXPECT_EQ(CountLogged("NetworkReachability.NotReachable"), 2);
    EXPECT_EQ(CountLogged("android end"), 1);

    host->answers["hasNetwork"] = {true};
    Relaunch();
    RunSeconds(1.9);
    calls.push_back("loadInterstitial('')");
    EXPECT_EQ(host->Take(Bridge), calls);
    // The loads are staggered: the interstitial was requested before 1.9 seconds, the reward video
    // only now.
    RunSeconds(0.2);
    EXPECT_EQ(host->Take(Bridge), Lines{"loadReward('')"});

    // If the host does not offer the bridge's class, the question is answered with false and no
    // call is attempted.
    host->offersClasses = false;
    Relaunch();
    EXPECT_FALSE(BrenvikAdManager::Instance()->IsReadyVideo());
    EXPECT_EQ(host->Take(Bridge), Lines());
}

TEST_F(PublisherTest, LaunchesAndLoginDaysSurviveRestarts) {
    // The launch count stops at 4, as the fifth run shows, while login days go up once per new
    // date. The report (the text means "launched on the next day") is counted over the whole test,
    // so it stays at 1 after the first launch on the 11th: neither the second launch that day nor
    // the 12th adds another.
    const struct {
        DateTime day;
        int launches;
        int loginDays;
        int secondDayReports;
    } runs[] = {
        {{2030, 4, 10}, 1, 1, 0}, {{2030, 4, 10}, 2, 1, 0}, {{2030, 4, 11}, 3, 2, 1},
        {{2030, 4, 11}, 4, 2, 1}, {{2030, 4, 12}, 4, 3, 1},
    };
    for (const auto& run : runs) {
        // The clock must be set before the relaunch, as the date is read when the game comes up
        // again.
        options.wallClock = run.day;
        Relaunch();
        BrenvikAdManager::Instance()->Init();
        EXPECT_EQ(CryptoPrefs::GetInt("Brenvik_LAUNCH_COUNT"), run.launches);
        EXPECT_EQ(CryptoPrefs::GetInt("Brenvik_Login_Count"), run.loginDays);
        EXPECT_EQ(CountLogged("次日启动"), run.secondDayReports);
        EXPECT_EQ(BrenvikUtils::isNewUser(), run.loginDays == 1);
    }
}

TEST_F(PublisherTest, AVideoReportsEachStatusOnce) {
    ExpectError("BrenvikVideo:禁止多次回调！");
    StartOnline();
    for (const std::string result : {"1", "0"}) {
        BrenvikAdManager::Instance()->ShowVideo(Recorder(), {.ShowPlace = "shop"});
        Receive("setRewardListener_onRewardedVideoStarted");
        EXPECT_TRUE(Audio::IsPaused());
        Receive("setRewardListener_onRewardedVideoAdClosed", result);
        // A second closing with the opposite result must change nothing. It is refused with the
        // error announced above, which says that repeated callbacks are forbidden.
        Receive("setRewardListener_onRewardedVideoAdClosed", result == "1" ? "0" : "1");
        EXPECT_FALSE(Audio::IsPaused());
        // Closing is reported before the result, where "1" means SUCCESS and "0" CANCEL. The
        // exchange empties the list for the next round.
        EXPECT_EQ(std::exchange(statuses, {}),
                  (Lines{"SHOW", "CLOSE", result == "1" ? "SUCCESS" : "CANCEL"}));
        // The next video is loaded once the current one has closed, and once only in spite of the
        // two closing messages.
        EXPECT_EQ(host->Take(Bridge),
                  (Lines{"isReady('')", "showReward('','shop')", "loadReward('')"}));
    }
    host->answers["isReady"] = {false};
    BrenvikAdManager::Instance()->ShowVideo(Recorder(), {});
    // The video is still not ready, yet the answer is now NONET, so a missing network takes
    // precedence.
    host->answers["hasNetwork"] = {false};
    BrenvikAdManager::Instance()->ShowVideo(Recorder(), {});
    EXPECT_EQ(statuses, (Lines{"NOREADY", "NONET"}));
}

TEST_F(PublisherTest, AnInterstitialWaitsForItsNoticeAndCountsTowardsMilestones) {
    StartOnline();
    // Turns the notice on and sets both milestones to two adverts.
    Receive("ReceiveExtraData", R"({"InterTip":"on","Advrecovery":"2","InterAndVideo24":"2"})");
    for (const int shown : {1, 2}) {
        BrenvikAdManager::Instance()->ShowInterstitial(Recorder(), "", "");
        RunSeconds(1.1);
        // After 1.1 seconds the notice still holds the advert back: readiness has been asked for,
        // but nothing is shown. By 1.4 seconds the notice has gone and the advert has been
        // requested.
        EXPECT_EQ(host->Take(Bridge), Lines{"isReadyInterstitial('')"});
        RunSeconds(0.3);
        EXPECT_FALSE(Scenes::FindObject("InterTipPopupView"));
        Receive("setInterstitialListener_onAdOpened");
        Receive("setInterstitialListener_onAdClosed");
        EXPECT_EQ(host->Take(Bridge), (Lines{"showInterstitial('')", "loadInterstitial('')"}));
        // 0 after the first advert and 1 after the second, when the announced number of 2 is
        // reached.
        EXPECT_EQ(CryptoPrefs::GetInt("Advrecovery"), shown - 1);
        engine->Pause();
        // 86400 seconds are a full day, so the second advert falls outside the 24 hours that the
        // other milestone allows.
        engine->Resume(86400);
    }
    EXPECT_EQ(statuses, (Lines{"CLOSE", "CLOSE"}));
    EXPECT_FALSE(CryptoPrefs::HasKey("InterAndVideo24")) << "the second came after the first day";
}

TEST_F(PublisherTest, ALoadedInterstitialIsLoadedAgainAfterTwoRefusals) {
    StartOnline();
    Receive("setInterstitialListener_onAdLoaded");
    host->answers["isReadyInterstitial"] = {false};
    // The host reported the advert as loaded but denies being ready. The first two refusals are
    // let pass and the third triggers a new load; the caller gets FAIL each time.
    for (int i = 0; i < 3; ++i) {
        BrenvikAdManager::Instance()->ShowInterstitial(Recorder(), "", "");
    }
    const std::string ask = "isReadyInterstitial('')";
    EXPECT_EQ(host->Take(Bridge), (Lines{ask, ask, ask, "loadInterstitial('')"}));
    EXPECT_EQ(statuses, Lines(3, "FAIL"));
}

TEST_F(PublisherTest, AnAttributionIsPassedToTheBridge) {
    StartOnline();
    // The quote inside the network name must be escaped again on its way out. The unknown field is
    // dropped, and the known fields that were not sent are passed on empty.
    Host::Post("Attribution", "OnAttributionChanged", R"({"network":"n\"1","other":1})");
    RunFrames();
    EXPECT_EQ(host->Take(Bridge),
              Lines{R"(ReceiveAttributionData('{"trackerToken":"","adgroup":"","creative":"",)"
                    R"("adid":"","clickLabel":"","network":"n\"1","trackerName":""}'))"});
}

TEST_F(PublisherTest, TheRedDotReturnsWhenTheParameterRises) {
    // A click stores the announced number, and the dot is due when a higher one arrives: 3 is
    // news, 3 again is not, 4 is. The stored number has to survive the relaunch in each round.
    for (const auto& [announced, due] : {std::pair{3, true}, {3, false}, {4, true}}) {
        Relaunch();
        Receive("ReceiveExtraData", Format(R"({{"getmoregames":"{0}"}})", announced));
        EXPECT_EQ(MoreGameManager::Instance()->BoolRedPodShow(), due);
        const Ref<SceneObject> dot = SceneObject::Create("Dot");
        MoreGameManager::Instance()->OnClick(dot);
        EXPECT_FALSE(dot->IsActive());
        EXPECT_EQ(Preferences::GetInt("GMS_FLAG"), announced);
    }
}

TEST_F(PublisherTest, AButtonIsShownOnlyWithItsAddress) {
    Relaunch();
    // Set before the scene is added, because the buttons decide on their visibility by the
    // address. The privacy policy gets none here.
    Settings::Override("publisher_url", R"("https://example.org/")");
    AddScene(R"([{template: UI/Screen, children: [
        {template: UI/Button, name: Follow, FollowUsButton: {}},
        {template: UI/Button, name: Privacy, PrivacyPolicyButton: {}}]}])");
    EXPECT_FALSE(Object("Privacy").IsActive());
    // Drops earlier Device calls, so the single openAddress below can only come from these clicks.
    // Follow just opens a view; Site is what opens the address.
    host->Take("Device");
    Click("Follow");
    Click("Site");
    Click("Close");
    EXPECT_EQ(host->Take("Device"), Lines{"openAddress('https://example.org/')"});
    EXPECT_FALSE(Scenes::FindObject("FollowUsView"));
}

TEST_F(PublisherTest, ANativeAdvertIsMeasuredInPixelsFromTheTop) {
    AddScene(R"([{template: UI/Screen, children: [{name: Place, NativeAd: {horizontal: true},
        Rect: {anchor: TopLeft, at: [40, -80], size: [400, 200]}}]}])");
    RunFrames();
    NativeAd& ad = *NativeAd::Instance();
    // Compared with a tolerance of 0.01, since the values are scaled floats. The vertical position
    // is positive and counts downwards, although the Rect places the object at a negative height.
    EXPECT_THAT((std::vector{ad.GetX(), ad.GetY(), ad.GetWidth(), ad.GetHeight()}),
                testing::Pointwise(testing::FloatNear(0.01f), {90.0f, 60.0f, 180.0f, 150.0f}));
}

TEST_F(PublisherTest, AnalyticsReachTheServiceUpToLevelFifty) {
    Relaunch();
    host->answers["deviceId"] = {std::string("device")};
    GameDataManager& analytics = *GameDataManager::Instance();
    analytics.OnLevelUp(3);
    // The first use starts the service, and nothing else is sent before an account is set, not
    // even the level.
    EXPECT_THAT(host->Take("PlayerStats"), testing::ElementsAre(testing::StartsWith("start(")));
    EXPECT_EQ(CountLogged(Settings::Text("player_stats_app_id")), 0);

    analytics.SetAccount("", "Ada", "Dralm", "FaceBook");
    // The account is the device's ID, and FaceBook is sent as type 3. The level goes out as 0: the
    // earlier level 3 was not kept.
    EXPECT_EQ(host->Take("PlayerStats"),
              (Lines{"deviceId()", "account('device')", "accountType(3)", "accountName('Ada')",
                     "age(0)", "level(0)", "gender(0)", "server('Dralm')"}));

    // The limit of 50 applies to the events of single levels: StartLevel(51) sends nothing and
    // completing level 50 is still reported, while the rise to 51 goes through. In the completion
    // event the level is text and the score a number.
    analytics.OnLevelUp(51);
    analytics.StartLevel(51);
    analytics.OnLevelCompleted(50, 7);
    analytics.AddEvent("");
    analytics.AddEvent("gift", {{"", 1}, {"count", 2}});
    analytics.AdClick("win", "store");
    EXPECT_EQ(host->Take("PlayerStats"),
              (Lines{"level(51)", R"(event('关卡完成','{"关卡":"50","分数":7}'))",
                     R"(event('gift','{"count":2}'))",
                     R"(event('ad_click','{"ad_scene":"win","ad_sdk":"store"}'))"}));
}

}  // namespace
}  // namespace dralm
