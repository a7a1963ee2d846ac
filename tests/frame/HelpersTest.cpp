/*
 * Checks small helpers one by one, mostly at their edges: rounding ties, zero steps, duplicates, a
 * log file that cannot be written. Tests that need a scene, the log or the clock run on EngineTest
 * under the name HelpersTest, while the number texts and the state machine are tested without it.
 * Each test sets up what it uses, so none depends on another having run.
 */
#include <gmock/gmock.h>

#include "engine/animation/Tween.h"
#include "engine/core/Files.h"
#include "frame/log/CmdLogger.h"
#include "frame/log/Debugger.h"
#include "frame/states/StateMachine.h"
#include "frame/utilities/CommonHelper.h"
#include "frame/utilities/Formula.h"
#include "frame/utilities/NumberTexts.h"
#include "frame/utilities/SmallHelpers.h"
#include "frame/utilities/TransformHelper.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using HelpersTest = EngineTest;

TEST(NumberTextsTest, CountsShrinkToThreeDigitsAndASuffix) {
    // Rounding comes before the choice of suffix, so 999.5 becomes 1K and 999999 becomes 1M. 1235
    // and 1245 both give 1.24K, a tie going to the even digit. 25aa for 2.5e16 makes aa 1e15; cz
    // lies 77 steps of 1e3 further, at 1e246, and is the last suffix, so 1e250 grows in digits
    // instead.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},       {14, "14"},       {12.345, "12.3"}, {0.001234, "0.00123"},
        {999.4, "999"}, {999.5, "1K"},    {1235, "1.24K"},  {1245, "1.24K"},
        {999999, "1M"}, {2.5e16, "25aa"}, {1e246, "1cz"},   {1e250, "10000cz"},
        {-0.5, "-0.5"}, {-1234, "-1.23K"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(DoubleTool::ToStringUnit(number), text);
    }
    // A leading blank and thousands commas are accepted; text without a number throws instead of
    // giving 0.
    EXPECT_EQ(DoubleTool::StringToDouble(" 1,200.5"), 1200.5);
    EXPECT_THROW(DoubleTool::StringToDouble("gold"), std::invalid_argument);
}

TEST_F(HelpersTest, TheLogFileHoldsWhatPassesTheSwitches) {
    ExpectError("broken");
    Debugger::Log("silent");
    Debugger::LogDebug("ready {0}", 1);
    // This error reaches the file but leaves the console closed; the plain "broken" below opens
    // it.
    Debugger::LogError("java is broken");
    EXPECT_FALSE(ConsoleMgr::IsOpen());
    Debugger::SetThreadStack("the stack");
    Log::Error("broken");
    EXPECT_TRUE(ConsoleMgr::IsOpen());
    // After this the file is finished: "too late" still reaches the engine's log, but the file
    // ends with the stack text that was added to the last error.
    Debugger::ShutDown();
    Debugger::LogDebug("too late");

    const std::string file = Files::Read(App::DataFolder() + "/Debug.log").value();
    EXPECT_TRUE(file.starts_with("\xEF\xBB\xBF[10:00:00.000]: ready 1\n[10:00:00.000]: java"));
    EXPECT_TRUE(file.ends_with("\nbroken\nthe stack\n"));
    EXPECT_EQ(CountLogged("too late"), 1);
}

TEST_F(HelpersTest, TheLogWorksWithoutItsFile) {
    // /dev/null is no directory, so nothing can be created below it. The option takes effect
    // through Restart.
    options.environment.dataFolder = "/dev/null/none";
    Restart();
    for (int i = 0; i < 17; ++i) {
        Debugger::LogDebug("line {0:D2}", i);
    }
    std::string history;
    Debugger::GetHistory(history);
    EXPECT_THAT(history, testing::AllOf(HasSubstr("line 01"), testing::Not(HasSubstr("line 00"))));
}

TEST(StateMachineTest, TheFirstConditionThatHoldsMakesOneTransitionATick) {
    struct Always : ConditionBase {
        using ConditionBase::ConditionBase;
        bool ConditionComplete() override { return true; }
    };
    StateDataBase data;
    Always first(&data);
    Always second(&data);
    StateBase a(&data);
    StateBase b(&data);
    StateBase c(&data);
    // The condition made second is listed first, so reaching b shows that the order of the list
    // decides.
    a.SetConditions({{&second, &b}, {&first, &c}});
    b.SetConditions({{&first, &c}});
    StateMgrBase machine(&data);
    machine.ChangeState(&a);
    // ChangeState alone does not set the machine going, so this tick stays in a although its
    // conditions hold. After StartState one tick reaches b and stops there, though b could go on
    // to c at once.
    machine.Update();
    EXPECT_EQ(machine.m_currentState, &a);
    machine.StartState(&a);
    machine.Update();
    EXPECT_EQ(machine.m_currentState, &b);
}

TEST_F(HelpersTest, TheNewestTweenWinsAndASequenceDiesWithItsTarget) {
    AddScene("[{name: A}, {name: B}]");
    Transform& a = Object("A").GetTransform();
    int calls = 0;
    const Tween count = Tween::Call([&] { ++calls; });
    // The next Move on the same transform displaces this one, so its call is not made. The
    // sequence on B ends with B, which leaves one call out of three.
    Tween::Move(&a, {9, 0, 0}, 2).Then(count).Play();
    Tween::Move(&a, {0.3f, 0, 0}, 0.2f).Then(Tween::Scale(&a, Vec3(2), 0.2f)).Then(count).Play();
    Tween::Move(&Object("B").GetTransform(), {1, 0, 0}, 1).Then(count).Play();
    Destroy(&Object("B"));
    RunSeconds(3);
    EXPECT_EQ(a.Position(), Vec3(0.3f, 0, 0));
    EXPECT_EQ(a.LocalScale(), Vec3(2));
    EXPECT_EQ(calls, 1);
}

TEST_F(HelpersTest, OrdinalsListsAndDegenerateGeometry) {
    using namespace CommonHelper;
    // std::stoi stops at the suffix, so each text serves as both input and expected result. 11,
    // 112 and 13 take "th" despite their last digits.
    for (const std::string text : {"0", "1st", "22nd", "103rd", "11th", "112th", "13th", "-1th"}) {
        EXPECT_EQ(GetOrdinalStr(std::stoi(text)), text);
    }
    EXPECT_THAT(FindDifference<int>({1, 2, 2, 3}, {3, 4}), ElementsAre(1, 2, 4));
    // Without repeats the three equal items count as one, so fewer come back than were asked for.
    EXPECT_THAT(GetRandomList<int>({5, 5, 5}, 2, false), ElementsAre(5));
    EXPECT_EQ(GetCirclePointsAroundPos({}, 1, 0.1f, true).size(), 64u);
    // A step of zero gives a single point rather than an endless walk round the circle.
    EXPECT_EQ(GetCirclePointsAroundPos({}, 1, 0, false).size(), 1u);
    // At 1 of 2 the path is halfway, x = 2, and at its full height of 3. Equal ends give the start
    // point.
    EXPECT_EQ(GetProPosition({}, {4, 0, 0}, 3, 2, 1), Vec3(2, 3, 0));
    EXPECT_EQ(GetProPosition({}, {}, 3, 2, 1), Vec3());
    // The result is -5 although 0 is the nearer multiple of 5; a step of zero gives 0.
    EXPECT_EQ(Formula::RoundToInt(-0.5f, 5), -5);
    EXPECT_EQ(Formula::RoundToInt(3, 0), 0);
    EXPECT_EQ(CommonText::GetText(ECommonText::否), "否");
}

TEST_F(HelpersTest, NodesAreFoundByNameAndWithinACone) {
    AddScene(R"(
      - name: Eye
        children:
          - {name: Seen, tag: Foe, position: [0.96, 0, 1], SphereCollider: }
          - {name: Aside, tag: Foe, position: [1.04, 0, 1], SphereCollider: }
          - {name: Friend, position: [0, 0, 1], SphereCollider: })");
    const Ref<Transform> eye = &Object("Eye").GetTransform();
    const Ref<Transform> seen = TransformHelper::FindChildWithName(eye, "Seen");
    // A cone of 90 degrees reaches 45 to either side: Seen lies at about 43.8, Aside at about
    // 46.1. Friend is straight ahead but lacks the tag.
    EXPECT_THAT(TransformHelper::CalculateAroundObject(eye, 5, 90, {"Foe"}), ElementsAre(seen));
    // The path leaves out the root's name, Eye.
    EXPECT_EQ(CommonHelper::GetHierarchyPath(seen), "/Seen");
    CommonHelper::DestroyChildrenImmediate(eye);
    EXPECT_EQ(eye->Object().ChildCount(), 0);
}

}  // namespace
}  // namespace dralm
