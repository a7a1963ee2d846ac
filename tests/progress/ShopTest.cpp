/*
 * Checks how levels, upgrades, chips and purchases open up the entries of the shop, against small
 * tables made for the purpose. The fixture's constructor writes the tables, Start() brings the
 * game up on them, and a test then acts through Player() and through the entries that Entry()
 * looks up. Tables must therefore be written before Start(); a test that changes them afterwards
 * calls Restart(). Whatever has to outlast a session is read again after ComeBackAfter().
 */
#include <climits>

#include "progress/ProgressTest.h"
#include "progress/reddots/RedDotNode.h"

namespace dralm {
namespace {

using enum EExcelConstantID;

// The tens keep heroes, soldiers, skills and monsters apart, so that a number in a failure message
// shows which table it belongs to. The values must stay distinct across all groups, because Sell()
// derives the shop ID from them.
enum Thing {
    Knight = 11,
    Viking,
    Pirate,
    Footman = 21,
    Paladin,
    Ghost,
    Apprentice,
    Fireball = 31,
    Frost,
    Meteor,
    Slime = 41,
    Golem,
    Boar,
    Yeti,
};

// The shop ID is the thing's own ID plus 1000, so Knight (11) is sold as 1011 and Frost (32) as
// 1032. Tests rely on this sum where they name a shop ID or an error text.
SHOP_DATA Sell(EShopType type, int thing, int price = 0, int parent = 0) {
    return {.ID = 1000 + thing,
            .TYPE = static_cast<int>(type),
            .SPEND_ITEM = static_cast<int>(EItemId::MonsterChips),
            .PRICE = price,
            .SHOP_ITEM = thing,
            .SHOP_ITEM_PARENT = parent};
}

/// Infantry is there from the start, mages come with level 3, and chips from level 2 on.
class ShopTest : public ProgressTest {
protected:
    // Both soldier types share one chain of two rows: 501 is the entry level and 502, which
    // requires it, is the top.
    ShopTest() {
        using enum EShopType;
        const std::vector<UpgradeRow> chain{
            {.ID = 501, .LEVEL = 1, .UNLOCK_NEED_GOLD = "5", .HP = 1},
            {.ID = 502,
             .LEVEL = 2,
             .REQUIRE = 501,
             .UNLOCK_NEED_GOLD = "40",
             .HP = 7,
             .ATTACK = 3}};
        WriteTable<UPGRADE_INFANTRY>(chain);
        WriteTable<UPGRADE_MAGE>(chain);
        // The default hero stands second on purpose of the lookup: Knight must be found by DEFAULT
        // and not by being the first row.
        WriteTable<ROLE>({{.ID = Viking}, {.ID = Knight, .DEFAULT = 1}, {.ID = Pirate}});
        // UNLOCK_LEVEL holds the ID of an upgrade row, not a level number. Paladin needs row 502,
        // and Ghost asks for 999, which the chain does not contain, so no upgrade can open it.
        WriteTable<SOLDIERS>({{.ID = Apprentice, .TYPE = 3, .UNLOCK_LEVEL = 501},
                              {.ID = Paladin, .TYPE = 2, .UNLOCK_LEVEL = 502},
                              {.ID = Footman, .TYPE = 2, .UNLOCK_LEVEL = 501},
                              {.ID = Ghost, .TYPE = 2, .UNLOCK_LEVEL = 999}});
        // Fireball and Frost name no mage level and come free with the mages; Meteor waits for
        // upgrade row 502.
        WriteTable<SKILLS>({{.ID = Fireball}, {.ID = Frost}, {.ID = Meteor, .MAGE_LEVEL = 502}});
        WriteTable<MONSTER>({{.ID = Slime}, {.ID = Golem}, {.ID = Boar}, {.ID = Yeti}});
        // Monsters are listed out of price order (50, 10, 30), so the next target has to be found
        // by price and not by row. Yeti's 2 is not reached with chips but by coming back a day
        // later.
        WriteTable<SHOP>({Sell(Role, Knight), Sell(Role, Viking), Sell(Role, Pirate),
                          Sell(Soldier_Infantry, Footman), Sell(Soldier_Infantry, Paladin),
                          Sell(Soldier_Infantry, Ghost), Sell(Soldier_Mage, Apprentice),
                          Sell(Skill, Fireball), Sell(Skill, Frost), Sell(Skill, Meteor),
                          Sell(Monster_N, Boar, 50), Sell(Monster_N, Slime, 10),
                          Sell(Monster_R, Golem, 30), Sell(Monster_SR, Yeti, 2)});
        WriteConstants({{SOLDIER_UNLOCK_ARCHER_LEVEL, 2},
                        {SOLDIER_UNLOCK_MAGE_LEVEL, 3},
                        {MONSTER_UNLOCK_LEVEL, 2}});
    }

    // Throws for a missing entry, which fails the test with a message instead of dereferencing
    // null. Look entries up again after ComeBackAfter() or Restart() rather than holding on to the
    // reference.
    static UIShopItemData& Entry(EShopType type, int thing) {
        UIShopItemData* entry = ShopDataHelper::GetShopItemDataWithItemID(type, thing);
        return entry ? *entry : throw std::runtime_error("no such entry");
    }
};

TEST_F(ShopTest, UpgradesRaiseTheStatsAndOfferModels) {
    Start();
    ObjSoldier& infantry = Player().m_soldierMgr.m_infantry;
    UIShopItemData& paladin = Entry(EShopType::Soldier_Infantry, Paladin);
    EXPECT_TRUE(Entry(EShopType::Soldier_Infantry, Footman).IsUsing());
    EXPECT_FALSE(paladin.CanUnlock());
    // Infantry already stands on row 501, so its next step is row 502 at 40. The mages are still
    // locked and would first pay the 5 of row 501, which is also why their health is 0.
    EXPECT_EQ(infantry.UpgradePrice(), 40);
    EXPECT_EQ(Player().m_soldierMgr.m_magician.UpgradePrice(), 5);
    EXPECT_EQ(Player().GetSoldierMaxHp(ESoldierType::Magician), 0);

    infantry.Upgrade();
    infantry.Upgrade();  // beyond the top
    EXPECT_FALSE(infantry.CanUpgrade());
    EXPECT_TRUE(paladin.CanUnlock());
    EXPECT_FALSE(Entry(EShopType::Soldier_Infantry, Ghost).CanUnlock());
    paladin.BuyItem();

    // The upgrade and the purchase must both survive the return. Health is 7, the value of row 502
    // itself, not 1 + 7 summed over the chain, and Footman stays owned after Paladin has taken his
    // place.
    ComeBackAfter(1);
    EXPECT_EQ(Player().GetUsingSoldierID(ESoldierType::Infantry), Paladin);
    EXPECT_EQ(Player().GetSoldierMaxHp(ESoldierType::Infantry), 7);
    EXPECT_EQ(Player().GetSoldierAttack(ESoldierType::Infantry), 3);
    EXPECT_EQ(Player().GetItemCount(Footman), 1);
}

TEST_F(ShopTest, MagesBringTheirFreeSkillsWheneverTheyAreUnlocked) {
    // Shared by both ways of unlocking the mages, which must end in the same state. Frost is in
    // use without being marked as new, and Meteor stays shut because the mages stand on 501 and
    // not yet on 502.
    const auto expectFreeSkills = [] {
        EXPECT_TRUE(Entry(EShopType::Skill, Fireball).IsUnlocked());
        EXPECT_EQ(Player().GetUsingSkillID(), Frost);
        EXPECT_FALSE(Entry(EShopType::Skill, Frost).IsNew());
        EXPECT_FALSE(Entry(EShopType::Skill, Meteor).IsUnlocked());
        EXPECT_FALSE(Entry(EShopType::Skill, Meteor).CanUnlock());
    };
    Start();
    EXPECT_FALSE(Entry(EShopType::Skill, Fireball).CanUnlock());
    // Reaching level 3 is what unlocks the mages under the fixture's constants. Until then even a
    // free skill cannot be unlocked.
    Player().m_soldierMgr.CheckSoldierCanUnlock(3);
    expectFreeSkills();

    WriteConstants({{SOLDIER_UNLOCK_MAGE_LEVEL, 0}});  // now before the catalogue exists
    Restart();
    Start();
    expectFreeSkills();
}

TEST_F(ShopTest, ChipsCountTowardsTheCheapestMonsterNotYetReached) {
    Start();
    Player().OnCompletedLevel(1);
    EXPECT_FALSE(Player().m_monsterMgr.CanUnlockMonster());
    Player().OnCompletedLevel(2);
    // Slime costs 10, so 12 chips reach it at once.
    EXPECT_TRUE(Player().AddMonsterChip(12).m_hasNewMonster);

    ComeBackAfter(1);
    EXPECT_TRUE(Player().m_monsterMgr.CanUnlockMonster());
    UnlockMonsterResult result = Player().AddMonsterChip(5);
    EXPECT_FALSE(result.m_hasNewMonster);
    EXPECT_EQ(result.m_monsterShopItem, &Entry(EShopType::Monster_R, Golem));
    // Progress is counted from the price of the last monster reached. With Slime at 10 and Golem
    // at 30, going from 12 to 17 chips gives 12 - 10 = 2 before, 17 - 10 = 7 after and a target of
    // 30 - 10 = 20.
    EXPECT_EQ(std::tuple(result.m_preChipCount, result.m_curChipCount, result.m_targetChopCount),
              std::tuple(2, 7, 20));

    Player().m_monsterMgr.OnUnlockMonster(Golem);
    result.m_monsterShopItem->OnBuyItem();
    EXPECT_EQ(Player().GetUsingMonsterID(), Golem);
    // Unlocking Golem ahead of its price spends nothing: the balance is still 12 + 5.
    EXPECT_EQ(Player().GetItemCount(EItemId::MonsterChips), 17);
    Player().m_monsterMgr.OnUnlockMonster(Boar);
    // Slime has been reached and Golem and Boar are unlocked, so no target is left. Yeti does not
    // step in, since its type is not paid for in chips.
    EXPECT_EQ(Player().AddMonsterChip(1).m_monsterShopItem, nullptr);
}

TEST_F(ShopTest, TheUnlockLevelOfAMonsterCountsOnThroughRepeatedCampaigns) {
    // The levels give 1, 5 and 5 chips; the first round only from level 2 on.
    const std::pair<int, int> levelByPrice[] = {{0, 2},  {7, 3},  {11, 4},
                                                {21, 6}, {22, 7}, {1'100'011, 300'004}};
    for (const auto& [price, level] : levelByPrice) {
        EXPECT_EQ(UIMonsterShopItemData::CalculateUnlockLevel(price, 2), level) << price;
    }
    // A starting level beyond the table gives no chips to count, and INT_MAX stands for a level
    // that is not reached.
    EXPECT_EQ(UIMonsterShopItemData::CalculateUnlockLevel(7, 99), INT_MAX);

    // These levels name no chips, so adding up rounds would go on without end; the answer has to
    // be INT_MAX here too.
    WriteTable<LEVEL>({{.ID = 1}, {.ID = 2}});
    Restart();
    EXPECT_EQ(UIMonsterShopItemData::CalculateUnlockLevel(7, 2), INT_MAX);
}

TEST_F(ShopTest, ARareMonsterIsOfferedOnceOnTheFirstStartOfItsDay) {
    UIRareMonsterShopItemData* offer = nullptr;
    Start();
    EXPECT_FALSE(Entry(EShopType::Monster_SR, Yeti).CanUnlock());

    ComeBackAfter(Day);
    // Asking uses the offer up: the first call fills in the entry and the second, in the same
    // session, returns false. Another call placed before this one would make it fail.
    EXPECT_TRUE(Player().m_monsterMgr.HasCanUnlockRareMonster(offer));
    EXPECT_EQ(offer, &Entry(EShopType::Monster_SR, Yeti));
    EXPECT_FALSE(Player().m_monsterMgr.HasCanUnlockRareMonster(offer));

    ComeBackAfter(1);
    // A later start on the same day does not repeat the offer, yet the entry itself can still be
    // unlocked.
    EXPECT_FALSE(Player().m_monsterMgr.HasCanUnlockRareMonster(offer));
    EXPECT_TRUE(Entry(EShopType::Monster_SR, Yeti).CanUnlock());
}

TEST_F(ShopTest, HeroesAreOfferedUntilAllAreOwned) {
    Start();
    ObjRoleManager& roles = Player().m_roleMgr;
    // Viking is not owned yet, so choosing him must leave the default hero in use.
    Player().SetUseRole(Viking);
    EXPECT_EQ(Player().GetUsingRoleID(), Knight);

    // Two rounds, because three heroes are for sale and Knight is owned from the start. A bought
    // hero is put to use at once.
    for (int bought = 0; bought < 2; ++bought) {
        UIShopItemData* offer = roles.GetNextUnlockRoleItem();
        ASSERT_TRUE(offer && !offer->IsUnlocked());
        offer->BuyItem();
        EXPECT_TRUE(offer->IsNew() && offer->IsUsing());
    }
    EXPECT_FALSE(roles.CheckHasLocking());
    // Buying a hero who is owned already must not take the place of the one in use.
    Entry(EShopType::Role, Knight).OnBuyItem();
    EXPECT_FALSE(Entry(EShopType::Role, Knight).IsUsing());

    Entry(EShopType::Role, Pirate).OnClickItem();
    ComeBackAfter(1);
    EXPECT_EQ(Player().GetUsingRoleID(), Pirate);
}

TEST_F(ShopTest, RowsThatMakeNoEntryAreSkippedAndMissingTypesAreEmpty) {
    // Role is left out of the types, and 77 is a type for which no entry can be made. The errors
    // expected below are raised during Start(), so they have to be announced before it.
    WriteTable<SHOP_TYPE>({{.ID = static_cast<int>(EShopType::Skill)}, {.ID = 77}});
    WriteTable<SHOP>({Sell(EShopType::Role, Knight), Sell(EShopType{77}, Slime),
                      Sell(EShopType::Skill, 999), Sell(EShopType::Skill, Frost, 0, 5)});
    ExpectError("Shop Item :1011 Type: 2020100 Is Not Exist!");
    ExpectError("item 1041 is skipped");
    ExpectError("item 1999 is skipped");
    Start();
    EXPECT_TRUE(ShopDataHelper::GetShopItems(EShopType::Role).empty());
    // The one row kept has parent 5. Asked with 0, the list and the lookup by shop ID still return
    // it, while the lookup by item ID does not.
    EXPECT_EQ(ShopDataHelper::GetShopItems(EShopType::Skill, 0).size(), 1u);
    EXPECT_EQ(ShopDataHelper::GetShopItemDataWithItemID(EShopType::Skill, Frost, 0), nullptr);
    EXPECT_NE(ShopDataHelper::GetShopItemDataWithShopID(EShopType::Skill, 1032, 0), nullptr);
}

TEST_F(ShopTest, RedDotsFollowTheirEntriesWhenNotified) {
    using enum ERedDotType;
    AddScene("[{name: Tab}, {name: Card}, {name: Other}, {name: Hero}]");
    // FindObject() passes over inactive objects, so the joined names tell which dots are lit.
    const auto shown = [] {
        std::string names;
        for (const char* name : {"Tab", "Card", "Other", "Hero"}) {
            names += Scenes::FindObject(name) ? name : "";
        }
        return names;
    };
    // Asked before the game has started, the check must answer false instead of relying on
    // entries.
    EXPECT_FALSE(RedDotHelper::CheckRedDotShow(SoldierShop));
    Start();
    UIShopItemData& paladin = Entry(EShopType::Soldier_Infantry, Paladin);
    UIShopItemData& viking = Entry(EShopType::Role, Viking);
    RedDotNode tab({SoldierShop_Magician, SoldierShop_Infantry}, &Object("Tab"));
    RedDotNode_ShopItem card(SoldierShop_Infantry, &Object("Card"), &paladin);
    RedDotNode_ShopItem other(SoldierShop_Infantry, &Object("Other"),
                              &Entry(EShopType::Soldier_Infantry, Footman));
    RedDotNode_RoleShopItem hero(&Object("Hero"), &viking);
    // Nodes keep their state until their type is notified, so a change of an entry shows up here
    // and not at the moment it happens.
    const auto notified = [&] {
        RedDotHelper::NotifyAll(SoldierShop_Infantry);
        RedDotHelper::NotifyAll(RoleShop);
        return shown();
    };
    EXPECT_EQ(shown(), "");

    Player().m_soldierMgr.m_infantry.Upgrade();
    EXPECT_EQ(notified(), "TabCard");
    // Paladin's dot stays lit for another reason: before it meant that he could be unlocked, now
    // that he is new. Clicking him later ends that.
    paladin.BuyItem();
    viking.BuyItem();
    EXPECT_EQ(notified(), "TabCardHero");
    EXPECT_FALSE(RedDotHelper::CheckRedDotShow(RoleShop));
    paladin.OnClickItem();
    // A released node no longer hears notifications. Card therefore stays lit although Paladin's
    // news is gone, while Tab, still listening, goes dark.
    card.Release();
    EXPECT_EQ(notified(), "CardHero");

    Entry(EShopType::Skill, Meteor).BuyItem();  // news on the tab of a type that is locked
    EXPECT_TRUE(RedDotHelper::CheckRedDotShow(SoldierShop));
    EXPECT_FALSE(RedDotHelper::CheckRedDotShow(SoldierShop_Magician));
}

}  // namespace
}  // namespace dralm
