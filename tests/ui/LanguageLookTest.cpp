// What each language sees: the logo, the language buttons and labels that keep to their buttons.
#include <gmock/gmock.h>

#include "engine/canvas/Control.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Rect.h"
#include "engine/core/Format.h"
#include "engine/platform/Settings.h"
#include "progress/shop/UIShopItemData.h"
#include "services/channel/SDK.h"
#include "support/LevelWindowsTest.h"
#include "tables/text/TolvarTextLocalization.h"

namespace dralm {
namespace {

using testing::ElementsAre;
using TolvarTextLocalization::SetLanguage;

constexpr LANGUAGE Languages[] = {LANGUAGE::SIMPLIFIED_CHINESE, LANGUAGE::TRADITIONAL_CHINESE,
                                  LANGUAGE::ENGLISH};

// Walks through the game in several languages and looks at logos, fonts and the fit of labels. The
// tests for fit go to a screen, collect its faults with BadLabels and expect an empty list, so a
// failure names the label and what is wrong with it.
class LanguageLookTest : public LevelWindowsTest {
protected:
    // Takes both names because the button and its scene may be called differently. It returns
    // after the loading scene has gone and the new screen has had half a second to settle.
    void GoTo(const std::string& button, const std::string& scene) {
        Tap(button);
        ASSERT_TRUE(RunUntil([&] { return Scenes::Find(scene) && !Scenes::Find("LoadingScene"); }));
        RunSeconds(0.5);
    }

    void GoHome() { GoTo("Return", "MainHome"); }

    static std::string SpriteOf(std::string_view name) {
        return Shown(name).GetComponent<Image>()->GetSprite()->Path();
    }

    /// Where the characters of a label lie, in pixels.
    static Area InkArea(const Text& label) {
        const TextLayout layout = label.Layout();
        std::optional<Area> ink;
        for (const TextLayout::Line& line : layout.lines) {
            // The carets before the first and after the last character of a line mark its two
            // ends. Their corners are taken through the label's transform, so scaling is included,
            // and the area grows to hold them.
            for (const int index : {line.begin, line.end}) {
                const Area caret = label.CaretArea(index);
                for (const Vec2& corner : {caret.min, caret.max}) {
                    const Vec2 pixel =
                        Canvas::WorldToScreen(label.GetTransform().ToWorld(Vec3(corner, 0)));
                    ink = ink ? Area{glm::min(ink->min, pixel), glm::max(ink->max, pixel)}
                              : Area{pixel, pixel};
                }
            }
        }
        // Needs a label with at least one line, since the area is otherwise unset. BadLabels skips
        // empty texts before it gets here.
        return *ink;
    }

    /// Every shown label that is cut off, spills out of the control that it names, or is too small
    /// to read, as "text: fault".
    static std::vector<std::string> BadLabels() {
        // Texts may have changed since the last frame, so the layout is brought up to date before
        // anything is measured.
        Canvas::UpdateLayout();
        std::vector<std::string> faults;
        for (const Ref<Text>& label : Scenes::FindComponents<Text>()) {
            if (label->GetText().empty()) {
                continue;
            }
            const TextLayout layout = label->Layout();
            const Vec2 room = Rect::Of(label->Object()).Size();
            const Vec2 extent = layout.Extent();
            // Compared in the label's own units, with half a unit of slack for rounding. In a room
            // 200 wide, an extent of 200.4 passes and 200.6 is a fault.
            if (extent.x > room.x + 0.5f || extent.y > room.y + 0.5f) {
                faults.push_back(label->GetText() + ": cut off");
            }
            if (layout.size < 24) {
                faults.push_back(label->GetText() + ": too small");
            }
            // Measured in pixels with one pixel of slack: for a button from 100 to 200, ink that
            // starts at 99.2 passes and at 98.9 fails. A label outside a control skips this check.
            if (const Ref<Control> control = label->GetComponentInParents<Control>()) {
                const Area button = Canvas::ScreenArea(control->Object());
                const Area ink = InkArea(*label);
                if (ink.min.x < button.min.x - 1 || ink.max.x > button.max.x + 1 ||
                    ink.min.y < button.min.y - 1 || ink.max.y > button.max.y + 1) {
                    faults.push_back(label->GetText() + ": out of " + control->Object().Name());
                }
            }
        }
        return faults;
    }
};

TEST_F(LanguageLookTest, TheLogoIsDrawnInThePlayersLanguage) {
    const std::pair<DeviceLanguage, const char*> devices[] = {
        {DeviceLanguage::SimplifiedChinese, "UI/LogoSimplified"},
        {DeviceLanguage::TraditionalChinese, "UI/LogoTraditional"},
        {DeviceLanguage::Other, "UI/Logo"},
        {DeviceLanguage::Japanese, "UI/Logo"},  // which has no logo of its own
    };
    for (const auto& [device, logo] : devices) {
        SCOPED_TRACE(logo);
        // The device's language is set before the restart, so that the new run starts with it.
        options.environment.language = device;
        Restart();
        Boot();
        EXPECT_EQ(SpriteOf("Picture"), logo) << "at home";
        // A second logo is made from the shared template, because the one on the home screen is a
        // separate object.
        AddScene("[{template: UI/Logo, name: Shared}]");
        EXPECT_EQ(SpriteOf("Shared"), logo) << "while loading and in the publisher's windows";
    }
}

TEST_F(LanguageLookTest, ALogoWithoutTheLanguageFallsBackWithinChineseOrToEnglish) {
    BootOnce();
    const std::tuple<LANGUAGE, const char*, const char*> cases[] = {
        {LANGUAGE::TRADITIONAL_CHINESE, "Traditional", "UI/LogoSimplified"},
        {LANGUAGE::GERMAN, "German", "UI/Logo"},
    };
    for (const auto& [language, name, logo] : cases) {
        // The language is set before the object is made, so the logo has to choose correctly from
        // the start. The image begins with a star, which would show if nothing were chosen.
        // Doubled braces are literal ones for Format, and {0} takes the name.
        SetLanguage(language);
        AddScene(Format(R"([{{name: {0}, Image: {{sprite: UI/Star}}, TolvarImage: {{}},
                             UILogo: {{m_logoImage: ., m_logoTypes: [
                                 {{m_laguage: ENGLISH, m_logoIcon: UI/Logo}},
                                 {{m_laguage: SIMPLIFIED_CHINESE, m_logoIcon: UI/LogoSimplified}}]}}}}])",
                        name));
        EXPECT_EQ(SpriteOf(name), logo);
    }
}

TEST_F(LanguageLookTest, EachLanguageButtonNamesItsLanguageInItsOwnScript) {
    BootOnce();
    for (const LANGUAGE language : Languages) {
        SetLanguage(language);
        GoTo("Settings", "Setting");
        SCOPED_TRACE(TextsOf("TitleBar").at(0));
        EXPECT_THAT(TextsOf("Languages"), ElementsAre("简体中文", "繁體中文", "English"));
        // Each of the two Chinese buttons keeps the font of its own script, whichever language the
        // game is in.
        EXPECT_EQ(Shown("SimplifiedChinese").GetComponentInChildren<Text>()->Font(),
                  "Noto Sans CJK SC");
        EXPECT_EQ(Shown("TraditionalChinese").GetComponentInChildren<Text>()->Font(),
                  "Noto Sans CJK TC");
        GoHome();
    }
}

TEST_F(LanguageLookTest, HomeLabelsStayInsideTheirButtonsInEveryLanguage) {
    // Each channel shows some of the publisher's links.
    Settings::Override("publisher_url", R"("https://example.com")");
    Settings::Override("privacy_policy_url", R"("https://example.com/privacy")");
    BootOnce();
    SDK::SetOpenGame(true);
    for (const LANGUAGE language : Languages) {
        SetLanguage(language);
        SCOPED_TRACE(TextsOf("Play").at(0));
        const std::pair<const char*, const char*> screens[] = {{"SignIn", "Sign"},
                                                               {"Achievements", "Achievement"},
                                                               {"Bag", "Bag"},
                                                               {"Settings", "Setting"},
                                                               {"Play", "Level"}};
        for (const auto& [button, scene] : screens) {
            GoTo(button, scene);
            EXPECT_THAT(BadLabels(), testing::IsEmpty()) << scene;
            GoHome();
        }
        ASSERT_THAT(TextsOf("Links"), testing::SizeIs(3));
        EXPECT_THAT(BadLabels(), testing::IsEmpty()) << "home";

        GoTo("Play", "Level");
        Tap("Level1");
        // The detail window and the name dialog are measured while they lie open over their
        // screens, then closed so that the return button can be used.
        EXPECT_THAT(BadLabels(), testing::IsEmpty()) << "level detail";
        Tap("Close");
        GoHome();
        GoTo("Settings", "Setting");
        Tap("PlayerName");
        EXPECT_THAT(BadLabels(), testing::IsEmpty()) << "name dialog";
        Tap("ConfirmName");
        GoHome();
    }
}

TEST_F(LanguageLookTest, LevelLabelsStayInsideTheirButtonsInEveryLanguage) {
    constexpr int Level = 6;  // where every shop is open
    BootOnce();
    // Levels 1 to 5 are won in order, with the unlocking done after each, to make level 6 playable
    // with its shops.
    for (int won = 1; won < Level; ++won) {
        Player().OnCompletedLevel(LevelID(won));
        Player().m_levelMgr.UnlockAfterWin();
    }
    UnlockSoldiers();
    using enum EShopType;
    const std::pair<const char*, std::vector<EShopType>> shops[] = {
        {"Soldier Shop Button", {Soldier_Infantry, Soldier_Archer, Soldier_Mage}},
        {"Monster Shop Button", {Monster_N, Monster_R, Monster_SR}},
        {"Role Shop Button", {Role}}};
    for (const LANGUAGE language : Languages) {
        // The language is changed after the level has loaded, so labels already on the screen have
        // to adapt and still fit.
        LoadLevel(Level);
        SetLanguage(language);
        SCOPED_TRACE(TextOf("Start"));
        EXPECT_THAT(BadLabels(), testing::IsEmpty()) << "prepare";
        for (const auto& [entrance, tabs] : shops) {
            Click(entrance);
            for (const EShopType tab : tabs) {
                // A shop with a single type is open at it already and needs no click on a tab.
                if (tabs.size() > 1) {
                    Click(Format("{0} Tab", tab));
                }
                RunSeconds(0.5);
                EXPECT_THAT(BadLabels(), testing::IsEmpty()) << EnumName(tab);
            }
            Click("Close");
        }
        StartBattle();
        EXPECT_THAT(BadLabels(), testing::IsEmpty()) << "battle";
        Hub().GameOver(true);
        Await("DoubleReward");
        EXPECT_THAT(BadLabels(), testing::IsEmpty()) << "win";
        // The won battle is over, so the level is loaded again to reach the window for a defeat.
        // The language chosen above stays in force.
        LoadLevel(Level);
        StartBattle();
        Hub().GameOver(false);
        Await("Restart");
        EXPECT_THAT(BadLabels(), testing::IsEmpty()) << "lose";
    }
}

}  // namespace
}  // namespace dralm
