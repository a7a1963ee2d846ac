/*
 * Checks how popouts queue, stack and close on the booted game. The queue test swaps the game's
 * manager for one with a known list of types, raises a run of requests and taps each popout away
 * to see what follows. The tips test uses the game's own manager and stops the game clock, so what
 * still moves must run on unscaled time. Queued popouts are found under Depth0 and tips under
 * Depth1.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "frame/events/EventManager.h"
#include "frame/utilities/CommonHelper.h"
#include "support/ScreenTest.h"
#include "ui/popouts/PopoutMgr.h"
#include "ui/windows/UIBase.h"

namespace dralm {

namespace {

using enum EPopoutType;
using testing::ElementsAre;

class PopoutTest : public ScreenTest {
protected:
    void SetUp() override { Boot(); }

    /// Puts a manager in the place of the game's, with three queued types that a click closes.
    Ref<PopoutMgr> InstallQueuedTypes() {
        // The popout names itself as the mask that closes it, so a tap anywhere on it is enough.
        WriteTemplate("Plain", "{Rect: {}, ClickMask: {}, PopoutBase: {m_clickCloseMask: .}}");
        // The old manager must be gone before the new one is added, or FindComponent could return
        // the wrong one; the frame completes the removal.
        Destroy(&Object("PopoutMgr"));
        RunFrames();
        AddScene(R"(
- template: Popouts/Manager
  PopoutResources:
    m_popoutDatas:
      - {m_popoutType: Bag, m_prefab: "@Plain"}
      - {m_popoutType: Shop, m_prefab: "@Plain"}
      - {m_popoutType: Shop, m_prefab: "@Plain", m_showSequence: Level1}
      - {m_popoutType: Levels, m_prefab: "@Plain"}
      - {m_popoutType: AdReward}
)");
        const Ref<PopoutMgr> manager = Scenes::FindComponent<PopoutMgr>();
        manager->Init();
        return manager;
    }
};

TEST_F(PopoutTest, QueuedTypesTakeTurnsAndTheOneShowingIsNotQueuedAgain) {
    const Ref<PopoutMgr> manager = InstallQueuedTypes();
    ExpectError("弹框类型:LuckyDraw");
    // Seven requests leave four popouts: AdReward has no prefab, LuckyDraw is not in the list and
    // logs the expected error, and the second Bag comes while Bag is showing. Shop, asked for
    // twice while Bag is up, appears twice.
    for (const EPopoutType type : {AdReward, LuckyDraw, Bag, Shop, Bag, Shop, Levels}) {
        RaiseEvent<ShowPopoutArgs>(type);
    }
    std::vector<EPopoutType> shown;
    // The limit of 10 ends the loop if a popout keeps coming back after its tap.
    while (Shown("Depth0").ChildCount() == 1 && shown.size() < 10) {
        SceneObject& popout = Shown("Depth0").Child(0);
        shown.push_back(popout.GetComponent<PopoutBase>()->m_popoutType);
        EXPECT_TRUE(manager->PopoutIsShowing(shown.back()));
        Tap(popout);
    }
    EXPECT_THAT(shown, ElementsAre(Bag, Shop, Shop, Levels));
    EXPECT_FALSE(manager->PopoutIsShowing(Levels));
}

TEST_F(PopoutTest, TipsStackLetPressesPassAndGoByThemselvesWhileTimeStandsStill) {
    Time::SetScale(0);
    CommonHelper::ShowTips("关卡");
    CommonHelper::ShowTips("玩家");
    const Ref<PopoutBase> first = Scenes::FindComponent<PopoutMgr>()->GetShowingPopout(Tips);
    // Hiding a tip that is still opening has no effect; a second later it stands there as usual.
    first->Hide();
    RunSeconds(1);
    EXPECT_EQ(first->m_popoutState, EPopoutState::Normal) << "it was still opening";
    EXPECT_THAT(TextsOf("Depth1"), ElementsAre("Level", "Player"));
    // Nothing is hit at the middle of the tip's panel, so a press there reaches what lies below.
    EXPECT_FALSE(Canvas::HitTest(Canvas::ScreenArea(*first->Object().Find("Panel")).Center()));
    RunSeconds(2);
    EXPECT_EQ(Shown("Depth1").ChildCount(), 0);
}

}  // namespace

}  // namespace dralm
