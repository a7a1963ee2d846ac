// The settings, sign-in, bag and achievements, as they are reached from the home screen.
#include <gmock/gmock.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Slider.h"
#include "frame/audio/AudioManager.h"
#include "frame/device/VibrateHelper.h"
#include "frame/events/EventManager.h"
#include "progress/player/ObjPlayer.h"
#include "support/ScreenTest.h"
#include "tables/Tables.h"
#include "ui/widgets/TolvarControls.h"
#include "ui/windows/UIBase.h"

namespace dralm {
namespace {

using testing::ElementsAre;

// Moves between the home screen and the four screens behind it by tapping their buttons, and reads
// the results from the labels, the player's data and the audio manager. A test that visits several
// screens has to go home or restart in between, because the buttons are on the home screen.
class HomeScreensTest : public ScreenTest {
protected:
    void Open(const std::string& screen) {
        // Maps a scene's name to that of the button leading to it, which differ for some: "SignIn"
        // opens the scene "Sign". An unknown name throws from at().
        const std::map<std::string, std::string> buttons = {{"Setting", "Settings"},
                                                            {"Bag", "Bag"},
                                                            {"Sign", "SignIn"},
                                                            {"Achievement", "Achievements"}};
        BootOnce();
        AwaitScene("MainHome");
        Tap(buttons.at(screen));
        AwaitScene(screen);
    }

    void GoHome() {
        Tap("Return");
        AwaitScene("MainHome");
    }

    void AwaitScene(const std::string& name) {
        // Finding the scene is not enough, since the loading scene may still lie over it. The half
        // second afterwards lets the screen settle before it is tapped. A failed ASSERT leaves
        // just this helper, and the calling test runs on.
        ASSERT_TRUE(RunUntil([&] { return Scenes::Find(name) && !Scenes::Find("LoadingScene"); }));
        RunSeconds(0.5);
    }

    void EditName() {
        Open("Setting");
        Tap("PlayerName");
    }

    static std::string Typed() { return TextsOf("Typed").at(0); }
    // A tip that is not active reads as empty, whatever text its label still holds.
    static std::string Tip() {
        return Object("NameTip").IsActive() ? TextsOf("NameTip").at(0) : "";
    }
    static bool IsEditingName() { return Object("NameDialog").IsActive(); }
    static bool ShowsVibrationOn() {
        // The switch is judged by the opacity of its "On" part, with half as the border, so the
        // answer does not depend on a fade having ended completely.
        return Shown("VibrationSwitch").FindDescendant("On")->GetComponent<CanvasGroup>()->Alpha() >
               0.5f;
    }
};

TEST_F(HomeScreensTest, EachScreenIsReachedFromHomeAndLeadsBackAgainAndAgain) {
    const std::pair<std::string, std::string> screens[] = {{"Setting", "Settings"},
                                                           {"Bag", "Bag"},
                                                           {"Sign", "Check-in"},
                                                           {"Achievement", "Achievements"}};
    // The second round catches what a first visit may leave behind, such as a scene that was not
    // unloaded or a button that works once.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [screen, title] : screens) {
            SCOPED_TRACE(screen);
            Open(screen);
            EXPECT_EQ(TextsOf("TitleBar").at(0), title);
            EXPECT_TRUE(Shown(screen + "Screen").GetComponent<UIBase>()->IsShow());
            EXPECT_FALSE(Scenes::Find("MainHome"));
            GoHome();
            EXPECT_EQ(GameRoot::CurState(), EGameStateType::MainHome);
            EXPECT_FALSE(Scenes::Find(screen));
            EXPECT_FALSE(Scenes::Find("Net"));
        }
    }
}

TEST_F(HomeScreensTest, ALanguageChangeRewritesEveryLabelAtOnceAndHoldsOnOtherScreens) {
    Open("Setting");
    // The click is followed by frames alone, without a wait, because the labels have to change at
    // once. The names of the three languages stay the same in both lists.
    PostClick(Shown("TraditionalChinese"));
    RunFrames();
    EXPECT_THAT(TextsOf("SettingScreen"),
                ElementsAre("暱稱", "玩家", "總音量", "音樂", "音效", "震動", "語言", "简体中文",
                            "繁體中文", "English", "設定", "0", "0"));
    PostClick(Shown("English"));
    RunFrames();
    EXPECT_THAT(TextsOf("SettingScreen"),
                ElementsAre("Name", "Player", "Master Volume", "Music", "Sound Effects",
                            "Vibration", "Language", "简体中文", "繁體中文", "English", "Settings",
                            "0", "0"));

    // The language is then checked on a freshly loaded screen, and the toggle must still be on
    // when the settings are opened again.
    Tap("SimplifiedChinese");
    GoHome();
    Open("Sign");
    EXPECT_EQ(TextsOf("Days").at(0), "第1天");
    GoHome();
    Open("Setting");
    EXPECT_TRUE(Shown("SimplifiedChinese").GetComponent<Toggle>()->IsOn());
}

TEST_F(HomeScreensTest, NoLabelShrinksBelowReadingSizeInAnyLanguage) {
    for (const char* language : {"SimplifiedChinese", "TraditionalChinese", "English"}) {
        // The settings are opened first to choose the language and come last in the list to be
        // measured themselves. Each pass begins with a return home, and the final one leaves the
        // next language at its starting point.
        Open("Setting");
        Tap(language);
        for (const std::string screen : {"Bag", "Sign", "Achievement", "Setting"}) {
            GoHome();
            Open(screen);
            for (const Ref<Text>& label : Scenes::FindComponents<Text>()) {
                EXPECT_GE(label->Layout().size, 24) << label->GetText();
            }
        }
        GoHome();
    }
}

TEST_F(HomeScreensTest, VolumesSwitchesAndVibrationSurviveARestart) {
    Open("Setting");
    EXPECT_TRUE(ShowsVibrationOn());
    // The number is the place along the slider that is tapped. Of the switches, music and
    // vibration are turned off here, while the one for effects is untouched and must still be on
    // after the restart.
    Tap("MasterVolume", 0.75f);
    Tap("MusicVolume", 0.5f);
    Tap("EffectVolume", 0.25f);
    Tap("MusicSwitch");
    Tap("VibrationSwitch");
    EXPECT_FALSE(ShowsVibrationOn());

    Restart();
    Open("Setting");
    // The manager is fetched after the restart, so its values are those that the new run has
    // loaded.
    const Ref<AudioManager> audio = AudioManager::Instance();
    const std::tuple<const char*, float, float> volumes[] = {
        {"MasterVolume", audio->VolumeRatio(), 0.75f},
        {"MusicVolume", audio->BGMVolumeRatio(), 0.5f},
        {"EffectVolume", audio->SoundEffectVolumeRatio(), 0.25f}};
    for (const auto& [slider, ratio, tapped] : volumes) {
        // A tap meets the wanted share only roughly, so the stored ratio may be off by 0.07. The
        // slider must show exactly the stored ratio.
        EXPECT_NEAR(ratio, tapped, 0.07f) << slider;
        EXPECT_EQ(Shown(slider).GetComponent<Slider>()->Value(), ratio) << slider;
    }
    EXPECT_FALSE(audio->BGMSwitch());
    EXPECT_FALSE(Shown("MusicSwitch").GetComponent<TolvarSwitch>()->Value());
    EXPECT_TRUE(audio->SoundEffectSwitch());
    EXPECT_FALSE(VibrateHelper::IsVibrateOn());
    EXPECT_FALSE(ShowsVibrationOn());

    // A second restart covers the opposite cases: the effect switch off, and vibration on again
    // after it was stored as off.
    Tap("EffectSwitch");
    Tap("VibrationSwitch");
    Restart();
    Open("Setting");
    EXPECT_FALSE(Shown("EffectSwitch").GetComponent<TolvarSwitch>()->Value());
    EXPECT_TRUE(ShowsVibrationOn());
}

TEST_F(HomeScreensTest, ATypedAndComposedNameIsKeptAndNeverTranslated) {
    EditName();
    EXPECT_TRUE(Input::TextEntry().wanted);
    Retype("金");
    // What is still being composed is shown, but neither counted nor filtered.
    Input::PostComposition("bi<bibibibibibibi");
    RunFrames();
    EXPECT_EQ(Typed(), "金bi<bibibibibibibi");
    EXPECT_EQ(Tip(), "");
    // An empty composition ends the composing; the finished character then arrives as ordinary
    // text.
    Input::PostComposition("");
    Input::PostText("币");
    RunFrames();
    Tap("ConfirmName");
    EXPECT_FALSE(IsEditingName());
    EXPECT_FALSE(Input::TextEntry().wanted);
    EXPECT_THAT(TextsOf("PlayerName"), ElementsAre("Name", "金币"));

    Restart();
    Open("Setting");
    Tap("TraditionalChinese");
    // The name is also the game's word for gold, which a label would turn into "金幣" in this
    // language. It has to stay as it was typed.
    EXPECT_THAT(TextsOf("PlayerName"), ElementsAre("暱稱", "金币"));
}

TEST_F(HomeScreensTest, AnEmptyOrFilteredNameKeepsThePanelOpenAndIsNotStored) {
    EditName();
    const std::pair<std::string, std::string> refused[] = {
        {"", "You do need a name"},
        {"大混蛋", "That name won't do"},
        {"a<b", "That name won't do"},
        {"<is far too long as well", "That name won't do"}};
    for (const auto& [name, tip] : refused) {
        Retype(name);
        // The three ways out are tried in turn: Enter, the confirm button and the screen's own
        // return button. None may close the dialog or store the name.
        Press(Key::Enter);
        Tap("ConfirmName");
        Tap("Return");
        EXPECT_EQ(Tip(), tip) << name;
        EXPECT_TRUE(IsEditingName());
        EXPECT_EQ(Player().PlayerName(), "Player");
    }
    Retype("Ada");
    Press(Key::Enter);
    EXPECT_FALSE(IsEditingName());
    EXPECT_EQ(Player().PlayerName(), "Ada");
}

TEST_F(HomeScreensTest, TheLengthLimitCutsTheNameBetweenCharacters) {
    EditName();
    const std::pair<std::string, std::string> cuts[] = {
        {"abcdefghijklm", "abcdefghijkl"},
        {"一二三四五六七八九十百千万", "一二三四五六七八九十百千"},
        {"abcdefghijk😀", "abcdefghijk"}};
    for (const auto& [typed, kept] : cuts) {
        Retype(typed);
        EXPECT_EQ(Typed(), kept);
        EXPECT_EQ(Tip(), "No more than 12 characters");
    }
    // Continues from the last entry above, so the order of the cases matters: eleven letters and
    // "z" make exactly twelve, which is allowed and clears the tip.
    Input::PostText("z");
    RunFrames();
    EXPECT_EQ(Tip(), "");
    Press(Key::Enter);
    EXPECT_EQ(Player().PlayerName(), "abcdefghijkz");
}

TEST_F(HomeScreensTest, TheBackKeyEndsTheEditingBeforeItQuitsTheGame) {
    EditName();
    Press(Key::Back);
    // The wait gives a wrongly requested quit time to show up before it is ruled out.
    RunSeconds(1);
    EXPECT_FALSE(IsEditingName());
    EXPECT_FALSE(App::QuitRequested());
    Press(Key::Back);
    RunSeconds(1);
    EXPECT_TRUE(App::QuitRequested());
}

TEST_F(HomeScreensTest, TheBagListsItsStockByCategory) {
    Open("Bag");
    const std::vector<std::string> all = TextsOf("Items");
    // The texts come in pairs of count and name. An item with a count of 0 is listed as well.
    EXPECT_THAT(all, ElementsAre("10", "Healing Potion", "3", "Mana Potion", "15", "Bread", "0",
                                 "Chest Key", "10", "Timber", "3", "Iron Ingot", "15", "Crystal"));
    EXPECT_THAT(TextsOf("Tabs"), ElementsAre("All", "Supplies", "Materials"));
    Tap("Category2");
    EXPECT_THAT(TextsOf("Items"), ElementsAre("10", "Timber", "3", "Iron Ingot", "15", "Crystal"));
    // The event puts the list back to the whole stock although a category was chosen before.
    RaiseEvent(EEventType::Bag_Show);
    EXPECT_EQ(TextsOf("Items"), all);
}

TEST_F(HomeScreensTest, ABagWithoutCategoriesOpensWithNoTab) {
    // Expected errors are registered before the damaged tables are read.
    ExpectError("can not Deserialize file ITEMS_TYPE");
    ExpectError("有内容表未能读取");  // the quit after a damaged table saves nothing
    // An empty table, and one cut short.
    for (const std::string table : {"", "\x0A\x05"}) {
        WriteAsset("Data/ITEMS_TYPE.bytes", table);
        // The table is replaced while the game runs, so a restart is needed for it to be read
        // again.
        Restart();
        Open("Bag");
        EXPECT_TRUE(TextsOf("Tabs").empty());
        EXPECT_TRUE(TextsOf("Items").empty());
    }
}

TEST_F(HomeScreensTest, TheSignInListsItsDaysAndAsksToReceive) {
    Open("Sign");
    // Day 5 has no amount, so its label is followed directly by that of day 6.
    EXPECT_THAT(TextsOf("Days"), ElementsAre("Day 1", "100", "Day 2", "3", "Day 3", "10", "Day 4",
                                             "200", "Day 5", "Day 6", "20", "Day 7", "500"));
    int requests = 0;
    const GameEventHandle count = [&](const EventPtr&) { return ++requests > 0; };
    BindEventMap({{EEventType::Sign_Receive, count}}, Shown("Days"));
    Tap("Receive");
    Tap("ReceiveDouble");
    Tap("Receive");
    // Three taps may raise no more than two requests. The gold stays at 0 because the screen
    // merely asks for the reward and grants nothing itself.
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(Player().GetItemCount(EItemId::Gold), 0);
}

TEST_F(HomeScreensTest, TheAchievementsAreListedOnceAlsoAfterAnUpdate) {
    Open("Achievement");
    RaiseEvent(EEventType::Achievement_Update);
    const std::vector<std::string> texts = TextsOf("Achievements");
    // An entry has two texts. If the update appended to the list instead of rebuilding it, there
    // would be four for each.
    ASSERT_EQ(texts.size(), 2 * DICT_ACHIEVEMENT::Para().size());
    EXPECT_EQ(texts[0], "First Victory");
}

}  // namespace
}  // namespace dralm
