/*
 * Builds small screens from YAML written in each test, operates the widgets by direct calls or
 * posted clicks, and compares the outcome. Objects and components are looked up by the names given
 * in that YAML. Callbacks append to one shared list, so a single comparison checks both the
 * reported values and their order across callbacks.
 */
#include <gmock/gmock.h>

#include "engine/animation/ClipPlayer.h"
#include "progress/player/ObjPlayer.h"
#include "support/GameTest.h"
#include "support/Pointing.h"
#include "tables/text/TolvarTextLocalization.h"
#include "ui/items/UIItem.h"
#include "ui/items/UIPage.h"
#include "ui/widgets/TolvarAnimation.h"
#include "ui/widgets/TolvarPolygon.h"
#include "ui/widgets/TolvarPopupFrame.h"
#include "ui/widgets/TolvarRollingNumber.h"
#include "ui/widgets/TolvarScrollGrid.h"
#include "ui/widgets/TolvarTab.h"

namespace dralm {
namespace {

using testing::ElementsAre;

// Renames the tab's object to its data, so that a test can click it by that text. The cast needs
// exactly const char*, as string literals give; a std::string in the list would throw
// std::bad_any_cast.
struct NamedTab : TolvarTabItem {
    void FillData(const DataList& data, int index) override {
        Object().SetName(std::any_cast<const char*>(data[index]));
    }
};
DRALM_COMPONENT(NamedTab);

struct NamedCell : TolvarScrollGridItem {
    void FillData(const DataList& datas, int index) override {
        Object().SetName(std::any_cast<const char*>(datas[index]));
    }
};
DRALM_COMPONENT(NamedCell);

class WidgetTest : public GameTest {
protected:
    // `children` is pasted between the brackets of a YAML flow list, so several objects must be
    // separated by commas.
    void Show(const std::string& children) {
        AddScene("- {template: UI/Screen, with: {order: 900}, children: [" + children + "]}");
        RunFrames();
    }

    template <class T> static Ref<T> Get(std::string_view name) {
        return Object(name).GetComponent<T>();
    }

    // The click is aimed at the object's place, so whatever lies on top there receives it. The
    // frames afterwards let it take effect before the caller checks.
    void Click(std::string_view name) {
        PostClick(Object(name));
        RunFrames();
    }

    // Values are stored as double so that one list serves int, bool and double callbacks; true is
    // heard as 1 and false as 0.
    template <class T> Callback<void(T)> Record() {
        return {this, [this](T value) { heard.push_back(value); }};
    }

    std::vector<double> heard;
};

TEST_F(WidgetTest, TabsReportOnlyChangesAndSwitchesEveryWrite) {
    Show(R"({name: Tabs, RowLayout: {}, TolvarTab: {m_tabRoot: ., m_tabPrefab: Model}},
            {template: UI/BareButton, name: Model, active: false,
             NamedTab: {m_button: ., m_selectHighLight: Icon}, children: [{template: UI/Icon}]},
            {template: UI/Switch, Rect: {anchor: Top}})");
    const auto tabs = Get<TolvarTab>("Tabs");
    tabs->onSwitch = Record<int>();
    tabs->SetTabs({"A", "B", "C"});
    RunFrames();
    Click("C");
    // The click has already selected C, so this write reports nothing, while the next one does.
    // Filling the tabs is not reported either, or the list would not begin with 2.
    tabs->SetIndex(2);
    tabs->SetIndex(0);
    EXPECT_THAT(heard, ElementsAre(2, 0));
    EXPECT_TRUE(Object("A").Child(0).IsActive());
    EXPECT_FALSE(Object("C").Child(0).IsActive());
    tabs->ClearTabs();
    EXPECT_EQ(tabs->Index(), -1);

    heard.clear();
    Get<TolvarSwitch>("Switch")->onValueChange = Record<bool>();
    Get<TolvarSwitch>("Switch")->SetValue(true);
    Click("Switch");
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_TRUE(Object("Off").IsActive());
}

TEST_F(WidgetTest, AListReplacesItsCellsEachOnItsBackground) {
    Show(R"({template: UI/ScrollList, TolvarScrollGrid: {m_prefab: Cell, m_prefabBg: Icon}},
            {name: Cell, NamedCell: {}}, {template: UI/Icon})");
    Get<TolvarScrollGrid>("ScrollList")->CreateChildren({"Old"});
    // Old must be gone at once: no frame runs before the count, which would be 3 if the new cells
    // were merely added.
    Get<TolvarScrollGrid>("ScrollList")->CreateChildren({"A", "B"});
    ASSERT_EQ(Object("Grid").ChildCount(), 2);
    EXPECT_EQ(Object("Grid").Child(1).Child(0).Name(), "B");
}

TEST_F(WidgetTest, ConfigurationErrorsAreLogged) {
    ExpectError("Prefab TolvarBase - Text not have this component!");
    ExpectError("Type 12 is not support!");
    ExpectError("atlas Nowhere is Not Existed!");
    Show("{name: Plain, Text: {}, TolvarText: {}}, {template: UI/Icon}");
    EXPECT_FALSE(Get<TolvarText>("Plain")->IsEnabled());

    const auto image = Get<TolvarImage>("Icon");
    // An unknown element type yields an empty result but leaves the widget enabled, unlike the
    // missing component above, which disables it.
    EXPECT_FALSE(image->GetUIComponent(static_cast<UIElementType>(12)));
    EXPECT_TRUE(image->IsEnabled());
    image->CreateSprite("Icons", "Gold.png");
    EXPECT_EQ(image->GetImage()->GetSprite()->Name(), "Gold");
    image->CreateSprite("Nowhere", "Gold");
    EXPECT_FALSE(image->GetImage()->GetSprite());
}

TEST_F(WidgetTest, ThePickerOpensChangesTheLanguageAndCloses) {
    Show(R"({name: Picker, TolvarLanguage: {m_curLanguageBtn: Current, m_languageBtns: [Chinese],
                                            m_languagePanel: Panel}},
            {template: UI/RoundButton, name: Current, UICurLanguageButton: {m_button: ., m_icon: Icon}},
            {name: Panel, children: [
              {template: UI/RoundButton, with: {icon: UI/Flag}, name: Chinese, Rect: {anchor: Top},
               UILanguageButton: {m_button: ., m_icon: Icon, m_language: TRADITIONAL_CHINESE}}]})");
    Click("Current");
    Click("Chinese");
    EXPECT_EQ(TolvarTextLocalization::Language(), LANGUAGE::TRADITIONAL_CHINESE);
    // The YAML gives this flag only to the Chinese button, so finding it here shows that the
    // choice carried the icon over.
    EXPECT_EQ(Object("Current").Child(0).GetComponent<Image>()->GetSprite()->Name(), "Flag");
    EXPECT_FALSE(Object("Panel").IsActive());
}

TEST_F(WidgetTest, ANumberRollsFromItsLastTargetInStepsOfAtLeastOne) {
    Show("{name: Number, TolvarRollingNumber: {m_duration: 1, m_rollingDuration: 0.25}}");
    const auto number = Get<TolvarRollingNumber>("Number");
    number->m_onRollingNumber = Record<double>();
    number->m_onRollingFinished = [this] { heard.push_back(-1); };
    // With 1 / 0.25 = 4 steps, 40 rises by 10 a step, heard as 0, 10. No frame passes before the
    // next call, which starts from the old target 40. Its step of 2 / 4 = 0.5 is raised to 1,
    // giving 40, 39, 38. The single -1 shows that a replaced roll does not report its end.
    number->UpdateNumber(40);
    number->UpdateNumber(38);
    RunSeconds(2);
    EXPECT_THAT(heard, ElementsAre(0, 10, 40, 39, 38, -1));
}

TEST_F(WidgetTest, AClipResumesWhereItPausedAndReportsItsEndOnce) {
    Show("{name: Player, active: false, ClipPlayer: {}, TolvarAnimation: {}}");
    const auto clip = AnimationClip::FromNode(DataNode::FromYaml("length: 1", "clip"));
    clip->SetPath("Swing");
    Get<ClipPlayer>("Player")->SetDefaultClip(clip);
    const auto animation = Get<TolvarAnimation>("Player");
    animation->Show();
    animation->OnForwardFinished = [this] { heard.push_back(1); };
    animation->OnBackwardFinished = [this] { heard.push_back(-1); };

    using enum TolvarAnimation::PlayMode;
    // The clip lasts 1 second: Forward plays 0.6 of it, Pause holds it there, and Resume passes
    // the end. If Pause kept playing, the check before Resume would fail; if Resume started over,
    // only 0.6 would have played and no end be heard.
    for (const auto mode : {Forward, Pause, Resume}) {
        EXPECT_TRUE(heard.empty());
        animation->Play(mode);
        RunSeconds(0.6);
    }
    EXPECT_THAT(heard, ElementsAre(1));
    animation->Play(Backward);
    RunSeconds(2);
    EXPECT_THAT(heard, ElementsAre(1, -1));
}

TEST_F(WidgetTest, AFrameStoredHiddenOpensClosesAndOpensAgainInSight) {
    Show(R"({name: Frame, active: false, children: [{template: UI/CloseButton, TweenAnimation: {}}],
             TolvarPopupFrame: {m_closeBtn: CloseButton, m_animHide: CloseButton, m_animGO: CloseButton}})");
    // The hide tween runs on the close button itself, so the second round checks that the button
    // can be pressed again after it.
    for (int round = 0; round < 2; ++round) {
        Get<TolvarPopupFrame>("Frame")->Show();
        RunFrames();
        ASSERT_TRUE(Canvas::CanPress(Object("CloseButton")));
        Click("CloseButton");
        EXPECT_TRUE(Object("Frame").IsActive());
        RunSeconds(0.5);
        EXPECT_FALSE(Object("Frame").IsActive());
    }
}

TEST_F(WidgetTest, ATipStoredHiddenStaysUntilItsTweenEnds) {
    Show(R"({template: UI/Label, name: Tip, active: false, TweenAnimation: {seconds: 1},
             TolvarTitleTips: {m_tips: ., m_animHide: .}})");
    for (int round = 0; round < 2; ++round) {
        Get<TolvarTitleTips>("Tip")->Show();
        RunSeconds(0.5);
        EXPECT_TRUE(Object("Tip").IsActive());
        RunSeconds(1);
        EXPECT_FALSE(Object("Tip").IsActive());
    }
}

TEST_F(WidgetTest, APolygonPullsItsCornersIn) {
    Show("{name: Chart, Rect: {size: 200}, TolvarPolygon: {}}");
    const auto chart = Get<TolvarPolygon>("Chart");
    chart->DrawPolygon(4);
    // Each value is divided by the maximum 8, so 2 becomes 0.25 and 8 becomes 1; the first is
    // repeated last to close the outline.
    chart->SetProperty({2, 4, 6, 8}, 8);
    EXPECT_THAT(chart->Distances(), ElementsAre(0.25, 0.5, 0.75, 1, 0.25));
    ASSERT_EQ(chart->Mesh().vertices.size(), 30u);
    // The chart is 200 wide, so full value lies 100 from the centre and 0.25 lies at 25.
    EXPECT_EQ(chart->Mesh().vertices[1].position, Vec2(-25, 0));
}

TEST_F(WidgetTest, APagerOffersOnlyPagesThatExist) {
    Show(
        R"({name: Pager, UIPage: {m_indexPrefab: Mark, m_indexRoot: ., m_previousBtn: Back, m_nextBtn: Next}},
            {name: Mark, UIPageIndex: {}}, {name: Back, Button: {}}, {name: Next, Button: {}})");
    const auto pager = Get<UIPage>("Pager");
    pager->m_onSelectIndex = Record<int>();
    pager->CreateIndex(3);
    pager->SelectIndex(0);
    EXPECT_FALSE(Object("Back").IsActive());
    // From page 0 the clicks report 1 and 2. Next is hidden on the last page, so the third click
    // reaches Back and reports 1.
    for (int click = 0; click < 3; ++click) {
        Click("Next");  // once it is hidden, the other button lies there
    }
    EXPECT_THAT(heard, ElementsAre(1, 2, 1));
}

TEST_F(WidgetTest, TheTitleBarNamesItsScreenAndFollowsTheBag) {
    Boot();
    Player().AddItem(EItemId::Gold, 1000 - Player().GetItemCount(EItemId::Gold));
    Show("{template: UI/TitleBar, with: {type: Bag}}, {template: UI/Item}");
    EXPECT_EQ(Object("TitleBar").FindDescendant("Title")->GetComponent<Text>()->GetText(), "Bag");
    const auto counts =
        Object("TitleBar").FindDescendant("Resources")->GetComponentsInChildren<Text>();
    ASSERT_EQ(counts.size(), 2u);
    // Gold changes while the bar is already shown and no frame runs before the check, so the text
    // must follow the change itself.
    Player().AddItem(EItemId::Gold, 500);
    EXPECT_EQ(counts[0]->GetText(), "1.5K");
    EXPECT_EQ(counts[1]->GetText(), "0");
    const auto icon = counts[1]->Object().Parent()->Find("Icon")->GetComponent<Image>();
    EXPECT_EQ(icon->GetSprite()->Name(), "MonsterChips");

    const auto item = Get<UIItem>("Item");
    // The bag holds 1500, which just covers that price but not 1501; a price of 0 counts as not
    // enough.
    for (const int price : {0, 1500, 1501}) {
        item->SetData({EItemId::Gold, static_cast<double>(price)});
        EXPECT_EQ(item->IsItemEnough(), price == 1500);
    }
}

}  // namespace
}  // namespace dralm
