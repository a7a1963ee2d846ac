/*
 * Puts heroes into a small arena and checks how they walk, collect, pay, strike, die and return,
 * and how the red hero picks its goals. A test describes its buildings as text for LoadArena,
 * calls Begin when play should run, then sets the scene with Place, Give and DropStone and lets
 * frames or seconds pass. Positions and stones are set directly, so a case need not wait for a
 * hero to walk or gather. Prices are chosen so that the stones left over tell which camp was paid,
 * and how often.
 */
#include "battle/buildings/CampPad.h"
#include "battle/buildings/MilitaryCamp.h"
#include "battle/heroes/AttackBehaviour.h"
#include "battle/heroes/BuildBehavior.h"
#include "battle/heroes/CollectBehavior.h"
#include "battle/heroes/NPCBehavior.h"
#include "battle/heroes/NPCStates.h"
#include "battle/stones/Stone.h"
#include "battle/stones/StoneBag.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "frame/events/EventManager.h"
#include "progress/player/ObjPlayer.h"
#include "support/BattleTest.h"

namespace dralm {
namespace {

using enum EAlignment;

class HeroTest : public BattleTest {
protected:
    static Ref<Stone> DropStone(const Vec3& position) {
        // This makes a real stone in the arena, which heroes can find and collect; Give by
        // contrast only adds to what a hero carries.
        return Instantiate(LoadTemplate("Stones/Stone"), position, Quat())->GetComponent<Stone>();
    }
    static void Place(EAlignment hero, const Vec3& position) {
        Hero(hero).GetTransform().SetPosition(position);
    }
    static void Give(EAlignment hero, int stones) {
        for (int i = 0; i < stones; ++i) {
            // The stone of the template itself is handed over, so no copy appears in the arena and
            // nothing has to be collected.
            Hero(hero).AddStone(*LoadTemplate("Stones/Stone")->GetComponent<Stone>());
        }
    }
    static int Carried(EAlignment hero) { return Hero(hero).m_charData->m_stoneCount; }
    // The hero is looked up at each call, so a test sees the state as it is now.
    static const NPCStateData& RedMind() {
        return Hero(Red).GetComponent<NPCBehavior>()->StateData();
    }

    /// The direction in which the blue hero walks now.
    Vec3 Heading() {
        // Four frames let the latest input take effect before the measuring starts. A hero that
        // stands still yields the zero vector, which the joystick test relies on after the finger
        // lifts.
        RunFrames(4);
        const Vec3 before = Hero(Blue).Position();
        RunFrames(6);
        return Normalized(Hero(Blue).Position() - before);
    }
};

TEST_F(HeroTest, TheJoystickWalksTheHeroUntilTheFingerLifts) {
    LoadArena();
    Begin();
    Place(Blue, {});
    Input::PostPointerDown({270, 300});
    Input::PostPointerMove({270, 500});
    // Moving the finger up the screen walks the hero along +x. A component above 0.99 allows about
    // 8 degrees of deviation.
    EXPECT_GT(Heading().x, 0.99f);
    EXPECT_GT(Hero(Blue).Forward().x, 0.99f);

    // The centre has followed the finger to 45 pixels below it.
    Input::PostPointerMove({270, 456});
    // The centre is now at y 455, so a finger at 456 is one pixel away from it, too little to give
    // a new direction.
    EXPECT_GT(Heading().x, 0.99f) << "the dead zone keeps the last direction";
    Input::PostPointerMove({310, 454});
    // The finger is 40 pixels right of the centre and 1 below it, and right on the screen is -z in
    // the arena.
    EXPECT_LT(Heading().z, -0.99f);
    RunSeconds(5);
    EXPECT_LT(Hero(Blue).Forward().z, -0.99f);
    EXPECT_GT(Hero(Blue).Position().z, -17) << "the rim holds the hero";

    // The hero is sent back from the rim first. Otherwise it could be the rim, and not the lifted
    // finger, that makes it stand still.
    Input::PostPointerMove({200, 454});
    RunFrames(10);
    Input::PostPointerUp({200, 454});
    EXPECT_EQ(Heading(), Vec3());
}

TEST_F(HeroTest, CollectsBeforeBuildingAndPaysWholePricesOnly) {
    LoadArena("BlueBuildings: {children: [{template: Camps/BlueInfantry, name: Camp,"
              " with: {price: 2, time: 100}}]}");
    int reported = 0;
    Hub().OnStoneCollected.Add([&](Ref<Character>, int count) { reported += count; });
    Begin();
    Place(Blue, {-3.6f, 0, 0});
    Give(Blue, 4);
    RunFrames();
    // A second collider on the same object makes the stone turn up twice in a search by colliders;
    // it must still be collected and reported once.
    DropStone({-4.5f, 0, 0})->Object().AddComponent<SphereCollider>();
    RunFrames();
    EXPECT_TRUE(Hero(Blue).GetComponent<CollectBehavior>()->IsCollecting());
    EXPECT_FALSE(Hero(Blue).GetComponent<BuildBehavior>()->IsBuilding());

    RunSeconds(4);
    EXPECT_EQ(reported, 1) << "two colliders are still one stone";
    // Of 4 + 1 = 5 stones the camp takes two prices of 2, and the last stone stays because it is
    // no whole price. The time of 100 keeps the first price at work throughout, so the second is
    // still stored.
    EXPECT_EQ(Carried(Blue), 1);
    EXPECT_EQ(Object("Camp").GetComponent<MilitaryCamp>()->StoneCount(), 2) << "and 2 are at work";
    const auto layers = Hero(Blue).GetComponentsInChildren<StoneInLevel>();
    ASSERT_EQ(layers.size(), 2u);
    // The one stone left lies in the first layer of the pile; the second layer exists but is
    // empty.
    EXPECT_EQ(layers[0]->Object().ChildCount(), 1);
    EXPECT_EQ(layers[1]->Object().ChildCount(), 0);
}

TEST_F(HeroTest, WherePadsMeetPaysTheFirstCampInReachItsOwnBeforeANeutralOne) {
    // No level lets two pads meet; here they do, by a strip between the two camps.
    LoadArena("BlueBuildings: {children: [{template: Camps/BlueInfantry, name: Own,"
              " with: {price: 3, time: 100}}]},"
              "NeutralBuildings: {children: [{template: Camps/NeutralInfantry, name: Neutral,"
              " position: [0, 0, -8.5], with: {price: 2, time: 100}}]}");
    Begin();
    // Halfway between the camps, which are 8.5 apart, so the hero is in reach of both.
    Place(Blue, {-1, 0, -4.25f});
    Give(Blue, 2);
    RunSeconds(1);
    // The neutral camp costs 2 and could be paid, but the own camp comes first and costs 3, so
    // nothing is paid at all.
    EXPECT_EQ(Carried(Blue), 2) << "the own camp holds it, and asks for more";

    Give(Blue, 1);
    RunSeconds(1);
    // 3 - 3 = 0 shows that the own camp was paid; the neutral price would have left 3 - 2 = 1.
    EXPECT_EQ(Carried(Blue), 0) << "the neutral camp would have left it one";
}

TEST_F(HeroTest, PaysFromTheGroundThatTheCampDrawsForItAndFromNowhereElse) {
    LoadArena("BlueBuildings: {children: [{template: Camps/BlueInfantry, name: Camp,"
              " with: {price: 1, time: 100}}]},"
              "RedBuildings: {children: [{template: Camps/RedInfantry, name: Enemy,"
              " position: [0, 0, 12]}]}");
    Begin();
    const CampPad& pad = *Object("Camp").GetComponent<CampPad>();
    // The stone's sign at the front, at its middle and its edges, then the dashed ring; then just
    // short of the sign and of the ring, where a hero seen from behind seems to stand on them.
    const struct {
        // Spots are measured from the camp at the origin. At the front, towards -x, the ground
        // reaches at least 4.95 but not 5.4. Elsewhere the ring decides: 4.4 from the centre pays,
        // and 4.8 or the 4.95 of the spot at (3.5, 3.5) does not.
        Vec3 spot;
        bool pays;
    } cases[] = {{{-3.9f, 0, 0}, true},     {{-4.95f, 0, 0}, true},    {{-3.9f, 0, 1.1f}, true},
                 {{-3.9f, 0, -1.1f}, true}, {{-3.1f, 0, -3.1f}, true}, {{0, 0, 4.4f}, true},
                 {{-6.2f, 0, 0}, false},    {{-6.2f, 0, 1.1f}, false}, {{-5.4f, 0, 0}, false},
                 {{0, 0, -4.8f}, false},    {{3.5f, 0, 3.5f}, false}};
    for (const auto& each : cases) {
        // The outcome must depend on where the hero stands and not on where it looks, so each spot
        // is tried with three facings.
        for (const float facing : {0.0f, 45.0f, 90.0f}) {
            // The hero leaves the pad first, so that the light seen afterwards comes from the new
            // spot and not from the previous round.
            Place(Blue, {-12, 0, 0});
            RunFrames(10);
            EXPECT_FALSE(pad.IsLit());
            Place(Blue, each.spot);
            Hero(Blue).GetTransform().SetLocalRotation(FromEuler({0, facing, 0}));
            Give(Blue, 1);
            RunSeconds(1);
            EXPECT_EQ(Carried(Blue), each.pays ? 0 : 1)
                << "at " << each.spot.x << ", " << each.spot.z << " facing " << facing;
            EXPECT_EQ(pad.IsLit(), each.pays) << "at " << each.spot.x << ", " << each.spot.z;
            // An unpaid stone is taken away; otherwise the next round would start with two, and
            // its count would be wrong.
            Hero(Blue).m_charData->m_stoneCount = 0;
        }
    }
    // A pad that the player cannot pay does not light up under its hero.
    Place(Blue, {-3.9f, 0, 12});
    RunFrames(2);
    EXPECT_FALSE(Object("Enemy").GetComponent<CampPad>()->IsLit());
}

TEST_F(HeroTest, StrikesEnemiesInReachButNothingNeutral) {
    LoadArena("NeutralBuildings: {children: [{template: Camps/NeutralInfantry, name: Camp}]}");
    Begin();
    Place(Blue, {-3.4f, 0, 0});
    RunSeconds(1);
    const Health& camp = Building("Camp").m_health;
    EXPECT_EQ(camp.HP(), camp.MaxHp());

    const Health& red = Hero(Red).m_health;
    Place(Blue, Hero(Red).Position() - Vec3(2, 0, 0));
    RunFrames(2);
    // Without this check the next one would prove nothing, since a blow that never began would
    // leave red unhurt as well.
    ASSERT_EQ(Hero(Blue).State(), ECharacterState::Attack);
    Place(Blue, {-10, 0, 0});
    RunSeconds(2);
    // Reach is what counts at the moment the blow falls, not when the attack starts.
    EXPECT_EQ(red.HP(), red.MaxHp()) << "it was out of reach when the blow fell";

    Place(Blue, Hero(Red).Position() - Vec3(2, 0, 0));
    // Long enough for one blow to fall and too short for a second, so the loss is exactly one
    // m_attackDamage.
    RunSeconds(0.8);
    EXPECT_EQ(red.MaxHp() - red.HP(), Hero(Blue).GetComponent<AttackBehaviour>()->m_attackDamage);
}

TEST_F(HeroTest, AHeroKilledInMidActionIsRebornAbleToWork) {
    LoadArena();
    int deaths = 0;
    Hub().OnCharacterDeath.Add([&](Ref<Character>) { ++deaths; });
    Begin();
    const Vec3 home = Hero(Blue).Position();
    Place(Blue, {});
    Give(Blue, 2);
    DropStone({});
    RunFrames(2);
    ASSERT_EQ(Hero(Blue).State(), ECharacterState::Collect);
    Hero(Blue).TakeDamage(1000);
    // The second hit strikes a hero that is already dead and must not announce another death.
    Hero(Blue).TakeDamage(1000);
    // Rebirth comes about 3 seconds after death: at 2.9 the hero is still dead, and at 3.1 it is
    // free again and back at its start.
    RunSeconds(2.9);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Hero(Blue).State(), ECharacterState::Death);
    EXPECT_LT(Hero(Blue).GetBackNode()->WorldScale().y, 0.01f) << "the pile goes with the hero";

    RunSeconds(0.2);
    EXPECT_TRUE(Hero(Blue).IsFree());
    EXPECT_EQ(Hero(Blue).Position(), home);
    DropStone(home);
    RunSeconds(1);
    // The 2 stones from before the death are kept and 1 is collected after the rebirth. The
    // collecting that death broke off adds nothing, nor does it block the new one.
    EXPECT_EQ(Carried(Blue), 3);
    EXPECT_FLOAT_EQ(Hero(Blue).GetBackNode()->WorldScale().y, 1);
}

TEST_F(HeroTest, NobodyIsRebornOrActsAfterTheEnd) {
    LoadArena();
    Begin();
    DropStone(Hero(Red).Position());
    Hero(Blue).TakeDamage(1000);
    RunFrames(2);
    // Red has to be in the middle of collecting when the game ends, so that the count of 0 below
    // shows an action broken off.
    ASSERT_EQ(Hero(Red).State(), ECharacterState::Collect);
    Hub().GameOver(true);
    RunSeconds(1);
    EXPECT_EQ(Hero(Red).State(), ECharacterState::GameOver);
    EXPECT_EQ(Carried(Red), 0);
    Hero(Red).TakeDamage(1000);
    // Longer than the 3 seconds or so that a rebirth takes during play, so both heroes would be
    // back by now if the end did not prevent it.
    RunSeconds(5);
    EXPECT_FALSE(Hero(Blue).IsAlive());
    EXPECT_FALSE(Hero(Red).IsAlive());
}

TEST_F(HeroTest, ClosingTheRoleShopBringsTheRoleInUse) {
    LoadArena();
    const Ref<Character> knight = &Hero(Blue);
    Player().UnlockRole(2020104);
    Player().SetUseRole(2020104);
    // The role is set before the event is raised, as the hero is exchanged for the role in use at
    // that moment.
    RaiseEvent(EEventType::RoleShop_Hide);
    RunFrames();
    // The reference turns false once its hero is destroyed, so the old hero was replaced and not
    // just hidden.
    EXPECT_FALSE(knight);
    EXPECT_EQ(Hero(Blue).Object().Name(), "BlueNinja");
    EXPECT_TRUE(Hero(Blue).m_charData->m_isPlayer);
}

TEST_F(HeroTest, RedIsAnnouncedEvenWithoutABlueHeroForTheCamera) {
    LoadArena();
    // The frame that follows lets the destruction take effect before red is announced.
    Destroy(&Hero(Blue).Object());
    RunFrames();
    Ref<Character> announced;
    Hub().OnCharacterChange.Add([&](Ref<Character> hero) { announced = hero; });
    Hub().ChangeCharacter(&Hero(Red));
    EXPECT_EQ(announced, Hub().GetCharacter(Red));
}

TEST_F(HeroTest, RedLetsGoOfAStoneThatIsTakenFromIt) {
    LoadArena();
    const Vec3 start = Hero(Red).Position();
    const Ref<Stone> first = DropStone(start + Vec3(-12, 0, 0));
    const Ref<Stone> second = DropStone(start + Vec3(0, 0, 8));
    Begin();
    RunFrames(5);
    // Red goes for the first stone although it lies 12 away and the second only 8.
    EXPECT_EQ(RedMind().m_collectStone, first);
    // Called directly, as if somebody else had picked the stone up on red's way to it.
    first->OnCollected();
    RunFrames();
    EXPECT_EQ(RedMind().m_collectStone, second);
    EXPECT_TRUE(RunUntil([] { return Carried(Red) == 1; }));
}

TEST_F(HeroTest, RedNeverWaitsAtACampThatItCannotPay) {
    LoadArena(
        "RedBuildings: {children: ["
        "{template: Camps/RedInfantry, position: [20, 0, 9], with: {price: 20, time: 100}},"
        "{template: Camps/RedInfantry, position: [20, 0, -9], with: {price: 30, time: 100}}]}");
    Begin();
    // Red saves for the cheaper of the two camps, 20 against 30.
    EXPECT_EQ(RedMind().m_needCollectStoneCount, 20);
    for (int trip = 0; trip < 3; ++trip) {
        // Red is topped up to 25 on each trip: 25 stones at first, then 20 on top of the 5 left.
        // That pays the camp of 20 once and never the one of 30.
        Give(Red, 25 - Carried(Red));
        RunFrames(2);
        EXPECT_EQ(RedMind().m_curState, ENPCState::ToBuild);
        // With 5 stones left neither price can be met, so red must go back to collecting instead
        // of standing at a camp.
        ASSERT_TRUE(RunUntil([] { return RedMind().m_curState == ENPCState::ToCollect; }));
        EXPECT_EQ(Carried(Red), 5);
    }
}

}  // namespace
}  // namespace dralm
