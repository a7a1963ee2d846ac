/*
 * Tests the soldier, monster and hero shops and the upgrade cards of the prepare screen. Most
 * tests bring the player to a level, press buttons by name and compare what the shop previews with
 * what the next battle really puts on the field. Several play videos lasting longer than the shop
 * stays open, so a grant has to reach the player even when its window is gone. Preview rooms must
 * be empty once their shop is closed.
 */
#include "ShopWindowTest.h"

#include "battle/heroes/RolePrefabConfig.h"
#include "battle/monsters/MonsterManager.h"
#include "battle/soldiers/MagicianStaffEffect.h"
#include "battle/soldiers/SoldierAttack.h"
#include "battle/soldiers/SoldierController.h"
#include "engine/render/ParticleSystem.h"
#include "frame/events/EventManager.h"
#include "frame/utilities/NumberTexts.h"
#include "ui/shops/UIShop.h"

namespace dralm {
namespace {

constexpr int Footman = 2030101;
constexpr int Spearman = 2030102;
constexpr int Paladin = 2030103;
constexpr int Frost = 2050102;
constexpr int Meteor = 2050104;
constexpr int Slime = 2040101;
constexpr int Boar = 2040102;
constexpr int Golem = 2040201;
constexpr int Dragon = 2040302;

// Raises the level directly, with no gold or video involved. A soldier already at or above the
// level is left as it is, so calls with rising levels can follow one another.
void UpgradeTo(ObjSoldier& soldier, int level) {
    while (soldier.CurLevel() < level) {
        soldier.Upgrade();
    }
}

// Puts a soldier on the blue side by calling the controller, so a test need not wait for one to be
// trained.
Ref<Soldier> Recruit(ESoldierType type) {
    return SoldierController::Instance()->CreateSoldier(EAlignment::Blue, type, {}, {});
}

/// The name of the glow that is shown on the mage's staff.
std::string StaffGlow(const SceneObject& mage) {
    // Joins the names of all glows that are on. None gives an empty text and two give a text that
    // matches no single name, so one comparison also proves that exactly one is lit.
    std::string names;
    for (const auto& glow :
         mage.GetComponentInChildren<MagicianStaffEffect>()->Object().Children()) {
        names += glow->IsActive() ? glow->Name() : "";
    }
    return names;
}

TEST_F(ShopWindowTest, WhatIsUnlockedAndChosenFightsInTheNextBattleAndAfterARestart) {
    UnlockSoldiers();
    // Level 15 is above what the models and skills unlocked below ask for.
    UpgradeTo(Player().m_soldierMgr.m_infantry, 15);
    UpgradeTo(Player().m_soldierMgr.m_magician, 15);
    Player().AddItem(EItemId::MonsterChips, 1000);
    Reach(7);

    // Two of each are unlocked, so that the choice is not just the last unlock.
    for (const std::string& button :
         {std::string("Soldier Shop Button"), Entry(Spearman, "Unlock"), Entry(Paladin, "Unlock"),
          Entry(Spearman), std::string("Soldier_Mage Tab"), Entry(Frost, "Unlock"),
          Entry(Meteor, "Unlock"), Entry(Frost, "Portrait"), std::string("Close"),
          std::string("Monster Shop Button"), Entry(Boar, "Unlock"), Entry(Slime, "Unlock"),
          Entry(Boar), std::string("Close"), std::string("Role Shop Button"),
          std::string("Unlock Hero")}) {
        Click(button);
    }
    RunSeconds(3);
    // The first hero won is remembered. After a second has been won and shown, the first is chosen
    // again, so the last unlock and the choice differ here too.
    const int role = Player().GetUsingRoleID();
    const std::string hero = PreviewName(EModelShowRoom::Shop);
    EXPECT_NE(hero, "BlueKnight");
    Click("Unlock Hero");
    RunSeconds(3);
    EXPECT_NE(PreviewName(EModelShowRoom::Shop), hero);
    Click(Entry(role));
    Click("Close");

    // Run once in the same session and once after Restart, so the second run proves that the
    // choices were saved.
    const auto expectChoicesInBattle = [&] {
        StartBattle();
        EXPECT_EQ(Hero(EAlignment::Blue).Object().Name(), hero);
        EXPECT_EQ(Recruit(ESoldierType::Infantry)->m_soldierID, Spearman);
        EXPECT_EQ(StaffGlow(Recruit(ESoldierType::Magician)->Object()), "Frost Glow");
        const auto monsters = Scenes::FindComponent<MonsterManager>();
        monsters->CreateMonster(EAlignment::Blue);
        // The monster does not stand there right after CreateMonster, so the test waits for it
        // before reading its name.
        ASSERT_TRUE(RunUntil([&] { return bool(monsters->GetMonster(EAlignment::Blue)); }));
        EXPECT_EQ(monsters->GetMonster(EAlignment::Blue)->Object().Name(), "Boar");
    };
    expectChoicesInBattle();
    Restart();
    Enter(7);
    expectChoicesInBattle();
}

TEST_F(ShopWindowTest, AModelIsOnlyPreviewedUntilItsLevelIsReachedAndAVideoWatched) {
    // Has to pay for the four upgrades below, which lead the infantry from level 1 to the Lv.5 the
    // spearman asks for.
    Player().AddItem(EItemId::Gold, 1130);
    Reach(1);
    EXPECT_FALSE(Shown("Monster Shop Button"));
    EXPECT_FALSE(Shown("Soldier Shop Button/RedDot"));
    Click("Soldier Shop Button");
    // The archers are still locked, so this press must leave the infantry's list open; otherwise
    // the spearman's entry would not be there to click.
    Click("Soldier_Archer Tab");
    Click(Entry(Spearman));
    EXPECT_EQ(PreviewName(EModelShowRoom::Soldier_Shop), "BlueSpearman");
    EXPECT_EQ(TextOf("Stats/Speed"), "4.8");
    EXPECT_EQ(TextOf(Entry(Spearman, "Condition")), "Lv.5");
    EXPECT_FALSE(Shown(Entry(Spearman, "Unlock")));
    EXPECT_TRUE(Shown(Entry(Footman, "In Use")));
    Click("Close");
    // Closing the shop has to clear the model from its room.
    EXPECT_FALSE(Preview(EModelShowRoom::Soldier_Shop));

    for (int i = 0; i < 4; ++i) {
        Click("Infantry Card/Gold Upgrade");
    }
    EXPECT_TRUE(Shown("Soldier Shop Button/RedDot"));
    Click("Soldier Shop Button");
    // The shop opens on the model in use again, not on the spearman looked at last time.
    EXPECT_EQ(PreviewName(EModelShowRoom::Soldier_Shop), "BlueFootman");
    EXPECT_TRUE(Shown(Entry(Spearman, "RedDot")));
    host->SetVideoScript([] { return DesktopHost::VideoOutcome{.watched = false}; });
    Click(Entry(Spearman, "Unlock"));
    Click("OK");  // the notice that the video was broken off
    // With the video broken off the spearman is still locked, so selecting him shows him but the
    // footman stays in use.
    Click(Entry(Spearman));
    EXPECT_TRUE(Shown(Entry(Footman, "In Use")));

    // An empty script brings back the host's own outcome, which counts as watched.
    host->SetVideoScript({});
    Click(Entry(Spearman, "Unlock"));
    EXPECT_TRUE(Shown(Entry(Spearman, "In Use")));
    EXPECT_FALSE(Shown(Entry(Spearman, "Unlock")));
    Click("Close");
    EXPECT_FALSE(Shown("Soldier Shop Button/RedDot"));
    // Unlock was pressed twice, yet a single entry is expected.
    EXPECT_EQ(CountLogged("Ad:Impression:BuBingStore"), 1);
}

TEST_F(ShopWindowTest, TheMageCastsTheSelectedSkillAlsoWhenTheShopOpensAgain) {
    Reach(7);
    // Checks the glow on the staff and the skill's effect together, then that the effect ends and
    // starts anew, as the preview repeats. The zero positions show that neither model has drifted
    // out of its place.
    const auto expectCast = [&](const std::string& skill) {
        EXPECT_EQ(StaffGlow(*Preview(EModelShowRoom::Soldier_Shop)), skill + " Glow");
        ASSERT_EQ(PreviewName(EModelShowRoom::Skill), skill);
        const auto effect =
            Preview(EModelShowRoom::Skill)->GetComponentInChildren<ParticleSystem>();
        EXPECT_TRUE(RunUntil([&] { return !effect->IsPlaying(); }, 4));
        EXPECT_TRUE(RunUntil([&] { return effect->IsPlaying(); }, 4));
        EXPECT_EQ(Preview(EModelShowRoom::Skill)->GetTransform().LocalPosition(), Vec3());
        EXPECT_EQ(Preview(EModelShowRoom::Soldier_Shop)->GetTransform().LocalPosition(), Vec3());
    };
    Click("Soldier Shop Button");
    Click("Soldier_Mage Tab");
    Click(Entry(Meteor));
    expectCast("Meteor");
    Click("Close");
    EXPECT_FALSE(Preview(EModelShowRoom::Skill));

    Click("Soldier Shop Button");
    Click("Soldier_Mage Tab");
    // Meteor was only looked at, so the reopened shop is back on the skill in use.
    expectCast("Fireball");
}

TEST_F(ShopWindowTest, ASkillWhoseVideoOutlastsTheShopIsCastInThisBattle) {
    UnlockSoldiers();
    UpgradeTo(Player().m_soldierMgr.m_magician, 15);
    Reach(7);
    host->SetVideoScript([] { return DesktopHost::VideoOutcome{.seconds = 1.5}; });
    Click("Soldier Shop Button");
    Click("Soldier_Mage Tab");
    Click(Entry(Frost, "Unlock"));
    Click("Close");
    // The video ends after the shop was closed. The skill is granted, but the closed shop must not
    // put a model into its empty room.
    RunSeconds(1.5);
    EXPECT_FALSE(Preview(EModelShowRoom::Skill));
    StartBattle();
    EXPECT_EQ(StaffGlow(Recruit(ESoldierType::Magician)->Object()), "Frost Glow");
}

TEST_F(ShopWindowTest, WithNoSkillInUseTheStaffShowsNone) {
    UnlockSoldiers();
    // Takes the current skill away, so neither a glow nor an effect may be shown, and opening the
    // tab has to cope with that.
    Player().m_skillManager.SetUsingSkill(0);
    Reach(1);
    Click("Soldier Shop Button");
    Click("Soldier_Mage Tab");
    EXPECT_EQ(StaffGlow(*Preview(EModelShowRoom::Soldier_Shop)), "");
    EXPECT_FALSE(Preview(EModelShowRoom::Skill));
}

// The steps remove one reason after another: first the next monster to unlock, then one of another
// rarity, then none at all, and at last one in use, which comes first.
TEST_F(ShopWindowTest, TheMonsterShopOpensOnTheMonsterInUseOrElseTheNextOrElseOnNone) {
    Reach(6);
    const auto expectOpensOn = [&](EShopType tab, const std::string& monster) {
        Click("Monster Shop Button");
        EXPECT_EQ(Object("Monster Shop").GetComponent<UIShop>()->ShowingTab(), tab);
        EXPECT_EQ(PreviewName(EModelShowRoom::Monster), monster);
        Click("Close");
    };
    ObjMonsterManager& monsters = Player().m_monsterMgr;
    expectOpensOn(EShopType::Monster_N, "Slime");
    // Leaves only the golem locked, so the shop has to open on the tab of its rarity and not on
    // the first.
    std::erase_if(monsters.m_lockingItems,
                  [](auto* entry) { return entry->ShopItemID() != Golem; });
    expectOpensOn(EShopType::Monster_R, "Golem");
    monsters.m_lockingItems.clear();
    expectOpensOn(EShopType::Monster_N, "");
    Player().UnlockMonster(Dragon);
    Player().SetUseMonster(Dragon);
    expectOpensOn(EShopType::Monster_SR, "Dragon");

    Click("Monster Shop Button");
    // The entry before the dragon is the monster that comes with the second day, so its condition
    // names a day and not a price.
    EXPECT_EQ(TextOf(Entry(Dragon - 1, "Condition")), "Day 2");
}

TEST_F(ShopWindowTest, AMonsterEarnedOutsideAnOpenShopFightsInThisBattle) {
    // Gives the monster two seconds to appear and returns an empty name if it does not, so a
    // missing monster fails the comparison instead of being dereferenced.
    const auto summon = [&] {
        StartBattle();
        const auto monsters = Scenes::FindComponent<MonsterManager>();
        monsters->CreateMonster(EAlignment::Blue);
        const auto blue = [&] { return monsters->GetMonster(EAlignment::Blue); };
        return RunUntil([&] { return bool(blue()); }, 2) ? blue()->Object().Name() : "";
    };
    Player().AddItem(EItemId::MonsterChips, 1000);
    Reach(7);
    host->SetVideoScript([] { return DesktopHost::VideoOutcome{.seconds = 1.5}; });
    Click("Monster Shop Button");
    Click(Entry(Boar, "Unlock"));
    Click("Close");
    RunSeconds(1.5);
    // The late grant must not fill the room of a shop that is closed.
    EXPECT_FALSE(Preview(EModelShowRoom::Monster));
    EXPECT_EQ(summon(), "Boar");

    // The new date takes effect at Restart and brings the day's offer, this time with no shop
    // opened at all.
    options.wallClock = DateTime(2030, 3, 5, 10);
    Restart();
    Enter(7);
    RunSeconds(3);
    Click("CollectOffline");
    Click("TakeMonster");
    EXPECT_EQ(summon(), "Yeti") << "the rare monster of the day";
}

TEST_F(ShopWindowTest, TheRouletteBlocksTheShopAndRevealsEveryHeroInTurn) {
    Reach(1);
    Click("Role Shop Button");
    // Five heroes are locked at the start, and each round unlocks one. The last round also shows
    // that the roulette can end with a single hero left.
    for (int locked = 5; locked > 0; --locked) {
        const std::string before = PreviewName(EModelShowRoom::Shop);
        Click("Unlock Hero");
        EXPECT_FALSE(Canvas::CanPress(*Shown("Close")));
        // The winner is settled at the press but must not be given away: the preview keeps the old
        // hero until the mask goes.
        EXPECT_EQ(PreviewName(EModelShowRoom::Shop), before);
        ASSERT_TRUE(RunUntil([] { return !Shown("Roulette Mask"); }, 3));
        EXPECT_NE(PreviewName(EModelShowRoom::Shop), before);
        EXPECT_TRUE(Shown(Entry(Player().GetUsingRoleID(), "In Use")));
        EXPECT_TRUE(Shown(Entry(Player().GetUsingRoleID(), "RedDot")));
    }
    // With nobody left to unlock, both the button and the veil disappear.
    EXPECT_FALSE(Shown("Unlock Hero"));
    EXPECT_FALSE(Shown("Veil"));
}

TEST_F(ShopWindowTest, AHeroWhoseVideoOutlastsTheShopFightsInThisBattle) {
    Reach(1);
    const int before = Player().GetUsingRoleID();
    host->SetVideoScript([] { return DesktopHost::VideoOutcome{.seconds = 1.5}; });
    Click("Role Shop Button");
    Click("Unlock Hero");
    Click("Close");
    RunSeconds(1.5);
    const int won = Player().GetUsingRoleID();
    ASSERT_NE(won, before);
    // The winner is drawn by chance, so the name to expect is looked up from the won id.
    const std::string hero =
        RolePrefabConfig::Instance()->TryGetRolePrefab(won, false)->Object().Name();
    EXPECT_FALSE(Preview(EModelShowRoom::Shop));
    // The hero on the field is exchanged while the level is still being prepared, before the
    // battle starts.
    EXPECT_EQ(Hero(EAlignment::Blue).Object().Name(), hero);

    // The roulette had nobody to turn for, and the next visit finds the shop at rest.
    Click("Role Shop Button");
    EXPECT_FALSE(Shown("Roulette Mask"));
    EXPECT_TRUE(Shown(Entry(won, "In Use")));
    EXPECT_EQ(PreviewName(EModelShowRoom::Shop), hero);
    Click("Close");
    StartBattle();
    EXPECT_EQ(Hero(EAlignment::Blue).Object().Name(), hero);
}

TEST_F(ShopWindowTest, TheShopShowsWhatTheSoldiersOfTheCurrentLevelFightWith) {
    UnlockSoldiers();
    std::vector<std::string> shown;
    // The level rises from 1 to 8 between the rounds, so the second round catches a shop or a
    // soldier that kept the old values.
    for (const int level : {1, 8}) {
        UpgradeTo(Player().m_soldierMgr.m_archer, level);
        Enter(3);
        Click("Soldier Shop Button");
        Click("Soldier_Archer Tab");
        EXPECT_EQ(TextOf("Soldier Level"), Format("Lv.{0}", level));
        const std::string attack = TextOf("Stats/Attack");
        const std::string life = TextOf("Stats/Life");
        Click("Close");
        StartBattle();
        const Ref<Soldier> archer = Recruit(ESoldierType::Archer);
        // Both sides go through the same number format, so it is the shown text that is compared
        // and no rounding can differ.
        EXPECT_EQ(life, DoubleTool::ToStringUnit(archer->m_health.MaxHp())) << level;
        EXPECT_EQ(attack,
                  DoubleTool::ToStringUnit(
                      archer->GetComponentInChildren<SoldierAttack>()->m_attackData->m_damage))
            << level;
        shown.push_back(attack + " " + life);
    }
    // Guards the test itself: if both levels had equal values, the comparisons above could not
    // tell an outdated one.
    EXPECT_NE(shown[0], shown[1]);
}

TEST_F(ShopWindowTest, AnUpgradeForGoldMakesTheSoldiersOfThisBattleStronger) {
    Player().AddItem(EItemId::Gold, 100);
    Reach(1);
    Click("Infantry Card/Gold Upgrade");
    // The first upgrade costs 80 of the 100 gold. The remaining 20 do not pay for another, so the
    // second press must change nothing.
    Click("Infantry Card/Gold Upgrade");
    RunSeconds(2);
    EXPECT_EQ(TextOf("Gold/Count"), "20");
    EXPECT_EQ(TextOf("Infantry Card/Level"), "Lv.2");
    EXPECT_EQ(CountLogged("BuBing_1"), 1);
    EXPECT_FALSE(Shown("Infantry Card/Video Upgrade")) << "not before the first win";
    EXPECT_EQ(TextOf("Archer Card/Condition"), "Level 3");

    // A locked type's first step is free, but not for sale.
    Object("Archer Card").FindDescendant("Unlocked")->SetActive(true);
    // The line above switches the hidden button on by force, so that the press reaches the
    // handler, which has to refuse it.
    Click("Archer Card/Gold Upgrade");
    EXPECT_FALSE(Player().m_soldierMgr.m_archer.IsUnlocked());

    StartBattle();
    const Ref<Soldier> soldier = Recruit(ESoldierType::Infantry);
    // 60 is what the infantryman has without upgrades; what the upgraded type adds comes on top.
    EXPECT_FLOAT_EQ(soldier->m_health.MaxHp(), 60 + Player().m_soldierMgr.m_infantry.HP());
    EXPECT_GT(soldier->GetComponent<SoldierAttack>()->m_attackData->m_damage, 10);
}

TEST_F(ShopWindowTest, NoUpgradeIsOfferedForAVideoUntilTheFirstWinNotEvenAfterALoss) {
    Enter(1);
    StartBattle();
    Hub().GameOver(false);
    // Restart comes about three seconds after a loss, so by now it can be pressed.
    RunSeconds(3.5);
    Click("Restart");
    RunSeconds(1);
    ASSERT_EQ(Player().GetItemCount(EItemId::Gold), 30) << "what a lost first level pays";
    // Makes sure that gold is really short. Only then does a missing video button mean that it is
    // held back and not that it is not needed.
    ASSERT_LT(30, Player().m_soldierMgr.m_infantry.UpgradePrice());
    EXPECT_FALSE(Canvas::CanPress(*Shown("Infantry Card/Gold Upgrade")));
    EXPECT_FALSE(Shown("Infantry Card/Video Upgrade"));

    // Going on to level 2 takes the first win, after which the video is offered.
    Reach(2);
    EXPECT_TRUE(Shown("Infantry Card/Video Upgrade"));
}

// The mage is one step below the top. Gold takes that step while a video for the same step is
// still running, so the video must add nothing when it ends.
TEST_F(ShopWindowTest, TheCardsGrantOneVideoBetweenThemAndNoneAtTheTop) {
    UnlockSoldiers();
    ObjSoldierManager& soldiers = Player().m_soldierMgr;
    UpgradeTo(soldiers.m_magician, 14);
    Reach(3);
    host->SetVideoScript([] { return DesktopHost::VideoOutcome{.seconds = 1.5}; });

    Click("Mage Card/Video Upgrade");
    // Adds exactly the price of one step, so the purse is empty again for the checks at the end.
    Player().AddItem(EItemId::Gold, soldiers.m_magician.UpgradePrice());
    Click("Mage Card/Gold Upgrade");
    RunSeconds(2);
    EXPECT_TRUE(Shown("Mage Card/Top Level"));
    EXPECT_FALSE(Shown("Mage Card/Gold Upgrade"));

    Click("Archer Card/Video Upgrade");
    // Pressed while the archers' video is running. Both types start at level 1, so a sum of 3
    // means that just one of the two presses was granted.
    Click("Infantry Card/Video Upgrade");
    RunSeconds(3);
    EXPECT_EQ(soldiers.m_archer.CurLevel() + soldiers.m_infantry.CurLevel(), 3);
    // After that one video no card offers another, and with no gold left the upgrade for gold
    // cannot be pressed either.
    EXPECT_FALSE(Shown("Video Upgrade"));
    EXPECT_FALSE(Canvas::CanPress(*Shown("Infantry Card/Gold Upgrade")));
}

}  // namespace

}  // namespace dralm
