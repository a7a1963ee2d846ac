#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "services/BrenvikInterface.h"
#include "services/channel/SDK.h"
#include "services/views/PopupView.h"
#include "support/ServicesTest.h"

namespace dralm {
namespace {

// Compared word for word with the popup's text, so a change of wording in the game has to be made
// here as well.
constexpr const char* NotReady = "No video is available right now. Please try again later.";
constexpr const char* BrokenOff = "Watch the video to the end to get your reward.";

class ChannelTest : public ServicesTest {
protected:
    // The answers are set before Relaunch(), because the channel is asked for while the game comes
    // up. Assigning the whole map also drops what an earlier case prepared, so a test adds its own
    // answers after this call. The last value of a list keeps being given: a single true serves
    // both questions about a video.
    void Start(const std::string& channel = "1238",
               const std::string& scene = "[{template: Brenvik/SDK}]") {
        host->answers = {{"reqeustChannelValue", {channel}}, {"getVideoFlag", {true}}};
        Relaunch();
        AddScene(scene);
        RunFrames();
        EXPECT_EQ(host->Take(), Lines{"reqeustChannelValue()"});
        results.clear();
    }

    // Notes the time scale at the moment of the callback. The "at 1" in the expected results thus
    // proves that time was set running before the caller heard of the result. The name is captured
    // by value, as the callback runs after this function has returned.
    void AskForVideo(const std::string& name = "video") {
        BrenvikInterface::ShowRewardVideo(
            [=, this](bool watched) {
                results.push_back(Format("{0} {1} at {2}", name, watched, Time::Scale()));
            },
            name);
    }

    // The object and method names must be spelled as the game registers them. A posted message is
    // handled in a later frame, so the frames run here before the caller looks at the outcome.
    void Receive(const std::string& message) {
        Host::Post("VostReceive", "recieveMessageFromAndroid", message);
        RunFrames();
    }

    // Gives an empty text when no popup is open, so one comparison covers both the wording and the
    // absence of a notice.
    static std::string Notice() {
        const Ref<PopupView> view = PopupView::Instance();
        return view ? view->descriptionText->GetText() : "";
    }

    Lines results;
};

TEST_F(ChannelTest, AVideoStopsTimeUntilItsResult) {
    const std::string ask = "getVideoFlag()";
    // The host is asked twice and both answers must be true before message 5 starts the video.
    // With {true, false} the request ends after the second question.
    const Lines sent{ask, ask, "ReciveMessageFromGlimt(5,'')"};
    const struct {
        std::deque<HostValue> ready;
        std::string answer;
        Lines calls;
        Lines results;
        // Only a msg of "0" counts as broken off in these cases; the unreadable "what?" is
        // rewarded like "1". The type may arrive as a number or as a string of digits.
        std::string notice;
    } cases[] = {
        {{true}, R"({"type":7,"msg":"1"})", sent, {"video True at 1"}, ""},
        {{true}, R"({"type":7,"msg":"what?"})", sent, {"video True at 1"}, ""},
        {{true}, R"({"type":7,"msg":"0"})", sent, {"video False at 1"}, BrokenOff},
        {{true}, R"({"type":"7","msg":"0"})", sent, {"video False at 1"}, BrokenOff},
        {{false}, R"({"type":7,"msg":"1"})", {ask}, {}, NotReady},
        {{true, false}, R"({"type":7,"msg":"1"})", {ask, ask}, {}, NotReady},
    };
    for (const auto& test : cases) {
        // The loop variable is a reference into the array, so the difference of the addresses is
        // the index of the failing case.
        SCOPED_TRACE(&test - cases);
        Start();
        host->answers["getVideoFlag"] = test.ready;
        AskForVideo();
        RunFrames(5);
        // Time stands still only if the video was really started. A refused request must leave it
        // running, since no result would come to set it going again.
        EXPECT_EQ(Time::Scale(), test.calls == sent ? 0 : 1);
        Receive(test.answer);
        Receive(test.answer);  // for which nobody waits
        EXPECT_EQ(host->Take(), test.calls);
        EXPECT_EQ(results, test.results);
        EXPECT_EQ(Notice(), test.notice);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(ChannelTest, ResultsComeInRequestOrderAndOutliveTheirWindow) {
    Start();
    AskForVideo("first");
    AskForVideo("second");
    // The message does not say which request it answers, so the order decides: "0" goes to the
    // first and "1" to the second.
    Receive(R"({"type":7,"msg":"0"})");
    Receive(R"({"type":7,"msg":"1"})");
    EXPECT_EQ(results, (Lines{"first False at 1", "second True at 1"}));

    const Ref<SceneObject> window = SceneObject::Create("Window");
    // The callback is tied to the window, so once that is destroyed it must not run. The host's
    // result still has to restart time, or the game would stay frozen.
    BrenvikInterface::ShowRewardVideo({window, [](bool) { FAIL(); }}, "");
    Destroy(window);
    RunFrames();
    EXPECT_EQ(Time::Scale(), 0);
    Receive(R"({"type":7,"msg":"1"})");
    EXPECT_EQ(Time::Scale(), 1);

    // Clears the record, so that the empty list below speaks for the next request alone. Without a
    // callback nothing is sent and time is not stopped.
    host->Take();
    BrenvikInterface::ShowRewardVideo({}, "");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(host->Take(), Lines());
}

TEST_F(ChannelTest, MalformedAndForeignMessagesChangeNothing) {
    ExpectError("the host's message has no");
    Start();
    AskForVideo();
    // Each entry breaks one expectation: text that is no JSON object, a field that is absent or
    // null, a type that is no whole number in range, or a gift without its other fields.
    // 4294967303 is 2^32 + 7 and would pass for 7 if it were cut to 32 bits.
    const Lines malformed{"",
                          "{",
                          "[7,1]",
                          R"({"type":7})",
                          R"({"msg":"1"})",
                          R"({"type":7,"msg":null})",
                          R"({"type":7.5,"msg":"1"})",
                          R"({"type":"seven","msg":"1"})",
                          R"({"type":4294967303,"msg":"1"})",
                          R"({"type":6,"msg":"{\"propNumber\":1}"})"};
    for (const std::string& message : malformed) {
        Receive(message);
    }
    // Well-formed messages of other types. They must not add to the malformed count, which is
    // taken after both loops, and four of the eight are logged.
    for (const int type : {0, 1, 2, 3, 4, 5, 8, 99}) {
        Receive(Format(R"({{"type":{0},"msg":"1"}})", type));
    }
    EXPECT_EQ(CountLogged("the host's message has no"), std::ssize(malformed));
    EXPECT_EQ(CountLogged("WexlSDK"), 4);
    EXPECT_EQ(results, Lines());
    // The request made at the start is still waiting, so none of the messages above has used it
    // up.
    Receive(R"({"type":7,"msg":"1"})");
    EXPECT_EQ(results, Lines{"video True at 1"});
}

TEST_F(ChannelTest, AMessageTooDeepOrTooLongIsRefusedWithOneErrorEach) {
    ExpectError("cannot be read");
    ExpectError("too long to be read");
    Start();
    AskForVideo();
    // 100,000 nested brackets would exhaust the stack of a parser that recurses without a limit.
    Receive(R"({"type":7,"msg":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
    // 2 << 20 is 2,097,152 characters, well formed but over the accepted length.
    Receive(R"({"type":7,"msg":")" + std::string(2 << 20, '1') + R"("})");
    EXPECT_EQ(CountLogged("cannot be read"), 1);
    EXPECT_EQ(CountLogged("too long to be read"), 1);
    EXPECT_EQ(results, Lines());
    Receive(R"({"type":7,"msg":"1"})");
    EXPECT_EQ(results, Lines{"video True at 1"});
}

TEST_F(ChannelTest, AGiftReachesItsListener) {
    struct Gifts final : GiftListener {
        void onRedeemResult(int number, const std::string& type, const std::string& msg) override {
            heard = Format("{0} {1} {2}", number, type, msg);
        }
        std::string heard;
    };
    Start();
    const Ref<Gifts> gifts = SceneObject::Create("Gifts")->AddComponent<Gifts>();
    // The listener has to be registered before the message comes in.
    VostReceive::GetInstance()->initGiftListener(gifts);
    // The msg is itself JSON inside a string, hence the escaped quotes: it is parsed once for the
    // envelope and once more for the gift.
    Receive(R"({"type":6,"msg":"{\"propNumber\":3,\"propType\":\"gold\",\"msg\":\"ok\"}"})");
    EXPECT_EQ(gifts->heard, "3 gold ok");
}

TEST_F(ChannelTest, TheChannelDecidesWhatIsOffered) {
    const Lines native{"getBigNativeFlag()", "ReciveMessageFromGlimt(19,'')",
                       "ReciveMessageFromGlimt(16,'')"};
    const struct {
        std::string channel;
        bool contact;
        bool moreGames;
        Lines nativeCalls;
    } cases[] = {
        {"1000", true, false, {}}, {"1005", false, false, native}, {"1007", true, true, native},
        {"1008", true, false, {}}, {"1012", false, false, {}},     {"1238", true, false, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.channel);
        // Screen starts inactive, which leaves time to prepare the answer to getBigNativeFlag
        // before it is first shown. Showing and hiding it once produces the whole list of calls,
        // on channels 1005 and 1007 only.
        Start(test.channel, R"([{template: Brenvik/SDK}, {name: Contact, Contanct: {}},
            {name: More, openGame: {}}, {name: Screen, active: false, navdioControl: {}}])");
        EXPECT_EQ(Object("Contact").IsActive(), test.contact);
        EXPECT_EQ(Object("More").IsActive(), test.moreGames);
        host->answers["getBigNativeFlag"] = {true};
        Object("Screen").SetActive(true);
        Object("Screen").SetActive(false);
        EXPECT_EQ(host->Take(), test.nativeCalls);
    }
}

TEST_F(ChannelTest, TheHomeScreenOffersOnlyTheLinksThatLeadSomewhere) {
    // The addresses are set after the relaunch and before MainHome loads, so that the screen finds
    // them when it decides which links to show. The extra quotes are part of the setting's text.
    const auto links = [this](const std::string& channel, const std::string& address) {
        Start(channel);
        Settings::Override("publisher_url", '"' + address + '"');
        Settings::Override("privacy_policy_url", '"' + address + '"');
        Scenes::Load("MainHome");
        RunSeconds(1);
        Lines shown;
        for (const char* name : {"MoreGames", "FollowUs", "Privacy"}) {
            if (Scenes::FindObject(name)) {
                shown.push_back(name);
            }
        }
        return shown;
    };
    EXPECT_EQ(links("1238", ""), Lines());
    EXPECT_EQ(links("1007", "https://example.org/"), (Lines{"MoreGames", "FollowUs", "Privacy"}));
    Click("MoreGames");
    Click("Privacy");
    // MoreGames goes to the host as message 18, while Privacy opens its address through Device,
    // whose calls are recorded separately.
    EXPECT_EQ(host->Take(), Lines{"ReciveMessageFromGlimt(18,'')"});
    EXPECT_THAT(host->Take("Device"), testing::Contains("openAddress('https://example.org/')"));
}

TEST_F(ChannelTest, AToastShowsInTheGameAndOnTheHost) {
    Start();
    SDK::Instance()->AndroidToast("Saved");
    EXPECT_EQ(Object("Tips").GetComponentInChildren<Text>()->GetText(), "Saved");
    // Exactly two calls in this order: the toast is made, where 1 is Android's long duration, and
    // then shown. Without show() nothing would appear.
    EXPECT_THAT(host->Take("android.widget.Toast"),
                testing::ElementsAre(testing::EndsWith("'Saved',1)"), "show()"));
    RunSeconds(1.6);
    EXPECT_FALSE(Object("Tips").IsActive());
}

TEST_F(ChannelTest, TheDebugChannelAnswersByItself) {
    for (const bool finish : {true, false}) {
        Start("1000",
              Format("- template: Brenvik/SDK\n  SDK: {{video: {0}}}", finish ? "Finish" : "fail"));
        AskForVideo();
        // No frames run between the request and this line: on this channel the result comes within
        // the call itself, and the host hears nothing.
        EXPECT_EQ(results, Lines{Format("video {0} at 1", finish)});
        EXPECT_EQ(Notice(), finish ? "" : BrokenOff);
        EXPECT_EQ(SDK::Instance()->Banner("2"), 100);
        EXPECT_TRUE(Object("Banner").IsActive());
        EXPECT_EQ(host->Take(), Lines());
    }
}

TEST_F(ChannelTest, BannersAreAskedForAtOnceAndInterstitialsLater) {
    Start();
    const Ref<SDK> sdk = SDK::Instance();
    EXPECT_EQ(sdk->Banner("1"), 100);
    EXPECT_EQ(sdk->Banner("2"), 100);
    EXPECT_EQ(sdk->Banner("3"), 200);
    // The first Inters() is told false and gives up. The second is told true, asks once more and
    // then sends message 3, which makes three questions and one message.
    host->answers["getIntersFlag"] = {false, true};
    sdk->Inters();
    sdk->Inters();
    // After 0.7 seconds just the banner messages have gone out; the questions about interstitials
    // follow within the next 0.2 seconds.
    RunSeconds(0.7);
    EXPECT_EQ(host->Take(),
              (Lines{"ReciveMessageFromGlimt(4,'1')", "ReciveMessageFromGlimt(14,'')"}));
    RunSeconds(0.2);
    const std::string ask = "getIntersFlag()";
    EXPECT_EQ(host->Take(), (Lines{ask, ask, ask, "ReciveMessageFromGlimt(3,'')"}));
}

TEST_F(ChannelTest, TheBackKeyEndsTypingOrAsksTheHostOrQuits) {
    const auto pressBack = [this] {
        Input::PostKey(Key::Back);
        RunFrames();
    };
    Start();
    AddScene("[{template: UI/Screen, children: [{template: UI/InputField, name: Name}]}]", "Form");
    Click("Name");
    // The field has the focus, so this press ends the typing and must not reach the host.
    pressBack();
    EXPECT_EQ(host->Take(), Lines());

    // With true the host handles leaving, gets message 8 and the game goes on. With false the game
    // quits by itself.
    host->answers["isSupportExit"] = {true, false};
    pressBack();
    EXPECT_EQ(host->Take(), (Lines{"isSupportExit()", "ReciveMessageFromGlimt(8,'')"}));
    EXPECT_FALSE(App::QuitRequested());
    pressBack();
    EXPECT_TRUE(App::QuitRequested());
}

TEST_F(ChannelTest, ThereIsOnePopupAndItsCallbackMayOpenTheNext) {
    PopupView::Show([] { FAIL(); }, true, "one", true);
    // Replaces the first popup without running its callback. The callback of this one opens a
    // third while the click on OK is still being handled, and closing the second must not take the
    // new one with it.
    PopupView::Show([] { PopupView::Show([] { FAIL(); }, false, "three", false); }, false, "two",
                    true);
    EXPECT_EQ(Scenes::FindComponents<PopupView>().size(), 1u);
    EXPECT_EQ(Notice(), "two");
    EXPECT_FALSE(Object("Close").IsActive());
    Click("OK");
    EXPECT_EQ(Notice(), "three");
    Click("Cancel");
    EXPECT_FALSE(Scenes::FindComponent<PopupView>(true));
}

}  // namespace
}  // namespace dralm
