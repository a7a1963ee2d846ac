// Rolling counters, flying items and the unlock bar.
#include "engine/core/Time.h"
#include "frame/events/EventManager.h"
#include "support/ScreenTest.h"
#include "ui/counters/GoldCollectManager.h"
#include "ui/events/UIEvents.h"
#include "ui/flying/UIFlyItem.h"
#include "ui/unlocks/UIUnlockProgress.h"

namespace dralm {

namespace {

// Builds one screen with a gold counter, a fly target, an unlock bar and a parent for flying
// items, so the displays can be driven directly without playing a level.
class RewardDisplaysTest : public ScreenTest {
protected:
    void SetUp() override {
        Boot();
        // Only GameCollectGold is registered as a target. The flying test relies on GameWinGold
        // being absent.
        AddScene(R"(
- template: UI/Screen
  UIFlyItemController: {m_flyItemParent: Flying, m_flyItemPrefab: "@Hud/FlyingCoin"}
  UIFlyTarget: {m_targetType: GameCollectGold, m_target: Gold/Icon}
  GoldCollectManager: {m_collectGold: Gold}
  children:
    - {template: Hud/GoldCounter}
    - {template: Windows/Parts/UnlockProgress, name: Progress}
    - {name: Flying}
)");
        RunFrames();
    }

    static std::string GoldText() { return TextsOf("Gold").at(0); }
};

TEST_F(RewardDisplaysTest, ACounterRollsByTenthsAndAlwaysArrives) {
    UIGameCollection& counter = *Scenes::FindComponent<UIGameCollection>();
    counter.Init(2.5);
    EXPECT_EQ(GoldText(), "2");
    counter.Init(100);
    counter.SetNewValue(200);
    // Each frame covers a tenth of what is left: from 100 to 200 first 10, then 9 of the remaining
    // 90, giving 110 and 119.
    for (const char* shown : {"110", "119"}) {
        RunFrames();
        EXPECT_EQ(GoldText(), shown);
    }
    // Tenths alone would only come ever closer to the target, so the end has to be reached
    // exactly: upwards, down to zero, and for an amount so large that it is written with a unit.
    const std::pair<double, const char*> targets[] = {{200, "200"}, {0, "0"}, {3e18, "3ab"}};
    for (const auto& [target, text] : targets) {
        counter.SetNewValue(target);
        EXPECT_TRUE(RunUntil([&] { return !counter.m_hasNewValue; })) << target;
        EXPECT_EQ(GoldText(), text);
    }
}

TEST_F(RewardDisplaysTest, FiveItemsFlyAndTheLastOneFinishes) {
    int finished = 0;
    const auto fly = [&](EFlyItemTarget target) {
        RaiseEvent<ShowFlyItemEvent>(ObjItem(), Vec3(), EFlyItemFrom::UI, target, true,
                                     Action([&] { ++finished; }));
    };
    // Without a registered target nothing flies and the callback is not run either; finished is
    // still 0 further down.
    fly(EFlyItemTarget::GameWinGold);
    EXPECT_EQ(Shown("Flying").ChildCount(), 0) << "no such target has registered";

    fly(EFlyItemTarget::GameCollectGold);
    // At 1.2 s the first item already lies on the icon while all five still exist, so the callback
    // must wait.
    RunSeconds(1.2);
    EXPECT_EQ(Shown("Flying").ChildCount(), 5);
    EXPECT_EQ(finished, 0);
    EXPECT_LT(glm::distance(Shown("Flying").Child(0).GetTransform().Position(),
                            Shown("Gold").Find("Icon")->GetTransform().Position()),
              0.01f);
    RunSeconds(2);
    // One call for the whole flight, not one for each of the five items.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Shown("Flying").ChildCount(), 0);
}

TEST_F(RewardDisplaysTest, CollectedGoldIsShownOnceItHasArrived) {
    GoldCollectManager& collector = *Scenes::FindComponent<GoldCollectManager>();
    // The 5 collected without a flight and the 2 that fly appear together: still 0 after half a
    // second, 7 after one and a half.
    collector.CollectGold(5);
    collector.CollectGoldAndFly(2, &Shown("Progress").GetTransform(), true);
    RunSeconds(0.5);
    EXPECT_EQ(GoldText(), "0");
    RunSeconds(1);
    EXPECT_EQ(GoldText(), "7");
}

TEST_F(RewardDisplaysTest, TheUnlockBarEndsWhateverItIsGiven) {
    struct Case {
        float from, to, full, timeScale;
        const char* first;
        const char* last;
    };
    // Besides a plain filling from 2/10 to 5/10 these are a bar with no distance to go, a full
    // value of 0, which must not be divided by, negative values, which show as 0%, and data set
    // while the clock stands still.
    const Case cases[] = {{2, 5, 10, 1, "20%", "50%"},
                          {4, 4, 8, 1, "50%", "50%"},
                          {0, 1, 0, 1, "0%", "0%"},
                          {-2, -1, 4, 1, "0%", "0%"},
                          {1, 2, 4, 0, "25%", "50%"}};
    UIUnlockProgress& bar = *Scenes::FindComponent<UIUnlockProgress>();
    for (const Case& fill : cases) {
        Time::SetScale(fill.timeScale);
        // Runs a frame under the new time scale, so that SetData sees the frame time belonging to
        // it.
        RunFrames();
        int finished = 0;
        bar.SetData(fill.from, fill.to, fill.full, [&] { ++finished; });
        EXPECT_EQ(TextsOf("Percent").at(0), fill.first);
        Time::SetScale(1);
        bar.StartProgress();
        ASSERT_TRUE(RunUntil([&] { return !bar.IsUpdate(); }, 2.1));
        EXPECT_EQ(TextsOf("Percent").at(0), fill.last);
        // The callback comes about a second after the bar has stopped, leaving the full bar in
        // view for a moment.
        EXPECT_EQ(finished, 0);
        RunSeconds(1.1);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(RewardDisplaysTest, TheUnlockBarFillsInItsDurationWhateverTheFramesLast) {
    UIUnlockProgress& bar = *Scenes::FindComponent<UIUnlockProgress>();
    // The bar is given its data in a very short and in a very long frame. If its speed depended on
    // that frame's length, the filling would miss its two seconds in one of them.
    for (const double setFrame : {0.001, 0.1}) {
        engine->RunFrame(setFrame);  // as the first frame after a pause, or a slow one
        bar.SetData(0, 10, 10, {});
        bar.StartProgress();
        double filled = 0;
        for (int frame = 0; bar.IsUpdate() && filled < 10; ++frame) {
            // Every third frame lasts 1/20 s and the others 1/90 s, so a bar that counted frames
            // instead of time would be off as well.
            const double length = frame % 3 == 0 ? 1.0 / 20 : 1.0 / 90;
            engine->RunFrame(length);
            filled += length;
        }
        EXPECT_NEAR(filled, 2, 0.1) << "set in a frame of " << setFrame << " s";
        EXPECT_EQ(TextsOf("Percent").at(0), "100%");
    }
}

}  // namespace

}  // namespace dralm
