/*
 * Drives the debug panels by taps in a running level and checks their effect on the player's data,
 * the battle and the hero. A setting decides whether the panels exist, so the fixture turns it on
 * before it loads the level, and one test leaves it alone to prove that they are absent. The
 * pickers share one flow: open, tap an entry of the grid, confirm.
 */
#include "battle/heroes/MoveBehavior.h"
#include "battle/monsters/MonsterManager.h"
#include "engine/core/Format.h"
#include "engine/platform/Settings.h"
#include "progress/player/ObjPlayer.h"
#include "progress/shop/ShopDataHelper.h"
#include "support/ScreenTest.h"
#include "ui/debug/UIDebugTool.h"

namespace dralm {
namespace {

class DebugPanelsTest : public ScreenTest {
protected:
    void EnterLevelWithPanels() {
        Settings::Override("debug_panels", "true");
        LoadLevel(1);
        RunSeconds(1);
    }

    /// In the picker that is open.
    void Pick(int entry) {
        // Entries count from zero in the order of the grid: entry 4 of the level picker is the
        // fifth one and leads to Level05.
        Tap(Shown("Entries").Find("Grid")->Child(entry));
        Tap("Confirm");
    }
};

TEST_F(DebugPanelsTest, TheShippedGameHasNone) {
    LoadLevel(1);
    RunSeconds(1);
    // The argument includes hidden objects, so a tool that was merely switched off would fail here
    // too.
    EXPECT_FALSE(Scenes::FindComponent<UIDebugTool>(true));
}

TEST_F(DebugPanelsTest, TheCheatsGiveGoldUnlockEverythingAndWin) {
    EnterLevelWithPanels();
    Tap("OpenCheats");
    Tap("AddGold");
    EXPECT_EQ(Player().GetItemCount(EItemId::Gold), 1000);

    Tap("UnlockAll");
    EXPECT_TRUE(Player().m_soldierMgr.m_magician.IsUnlocked());
    using enum EShopType;
    for (const UIShopItemData* entry :
         ShopDataHelper::GetShopItemsOfTypes({Soldier_Infantry, Soldier_Archer, Soldier_Mage,
                                              Monster_N, Monster_R, Monster_SR, Role, Skill})) {
        EXPECT_TRUE(entry->IsUnlocked()) << entry->ShopID();
    }

    Tap("OpenDebugPopout");
    Tap("GrantGold");
    // The grant is added to the 1000 from the first cheat: 1000 + 100000000 = 100001000.
    EXPECT_EQ(Player().GetItemCount(EItemId::Gold), 100001000);
    Tap(*Shown("Depth0").FindDescendant("Close"));
    Tap("OpenBagPopout");
    EXPECT_EQ(TextsOf("Depth0").at(0), "Bag");
    Tap(*Shown("Depth0").FindDescendant("Close"));

    bool won = false;
    // The listener has to be in place before the tap, because the win is seen through this event.
    Hub().OnGameWin.Add([&] { won = true; });
    Tap("WinNow");
    EXPECT_TRUE(won);
}

TEST_F(DebugPanelsTest, ThePickersChangeMonsterSkillAndLevel) {
    EnterLevelWithPanels();
    Tap("OpenMonsterPicker");
    Tap("Confirm");  // nothing is chosen, so the picker stays
    Pick(3);
    // The picker changes the monster of the battle but not the one stored for the player, who
    // still has none in use. The check on the summoned monster's name shows that the pick took
    // effect.
    EXPECT_EQ(Player().GetUsingMonsterID(), 0);
    for (int i = 0; i < Hub().m_monsterMgr->GetNeedSoliderCount(EAlignment::Blue); ++i) {
        Hub().CreateSoldier(EAlignment::Blue);
    }
    Hub().m_monsterMgr->CreateMonster(EAlignment::Blue);
    ASSERT_TRUE(RunUntil([] { return bool(Hub().GetMonster(EAlignment::Blue)); }));
    EXPECT_NE(Hub().GetMonster(EAlignment::Blue)->Object().Name().find("Golem"), std::string::npos);

    Tap("OpenCheats");
    // The skills are unlocked before one is picked, and the cheats are closed before the next
    // panel is opened.
    Tap("UnlockSkills");
    Tap(*Shown("Cheats").FindDescendant("Close"));
    Tap("OpenSkillPicker");
    Pick(1);
    EXPECT_EQ(Player().GetUsingSkillID(), 2050102);

    Tap("OpenLevelPicker");
    EXPECT_EQ(TextsOf("Choice").at(0), "First Steps");
    Pick(4);
    FinishSwitch();
    EXPECT_TRUE(Scenes::Find("Level05"));
}

TEST_F(DebugPanelsTest, TuningTakesNumbersAndIgnoresOtherText) {
    EnterLevelWithPanels();
    const Ref<MoveBehavior> movement = Hero(EAlignment::Blue).GetComponent<MoveBehavior>();
    Tap("OpenTuning");
    EXPECT_EQ(TextsOf("MoveSpeed").at(1), ToText(movement->m_moveSpeed));
    Tap(*Shown("MoveSpeed").Find("Field"));
    Retype("12.5");
    // Text that is not a number must leave the last valid value, 12.5, in force. That value is
    // exact in binary, so the check below can compare with plain equality.
    Retype("fast");
    RunFrames();
    Tap(*Shown("Radius").Find("Field"));
    Retype("80");
    RunFrames();
    EXPECT_EQ(movement->m_moveSpeed, 12.5f);
    EXPECT_EQ(movement->m_touchInput.m_RadiusRound, 80);
}

}  // namespace
}  // namespace dralm
