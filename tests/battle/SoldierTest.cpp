// Soldiers, their attacks and their armies, in a real level.
#include "battle/soldiers/Soldier.h"

#include "battle/buildings/Arrow.h"
#include "battle/effects/FxManager.h"
#include "battle/skills/SkillMono.h"
#include "battle/soldiers/NearestSoldierIndex.h"
#include "battle/soldiers/SoldierAttack.h"
#include "battle/soldiers/SoldierStates.h"
#include "engine/core/Random.h"
#include "frame/events/EventManager.h"
#include "playtest/StallWatch.h"
#include "progress/player/ObjPlayer.h"
#include "support/ArmyTest.h"
#include "tables/Tables.h"

namespace dralm {
namespace {

using enum EAlignment;
using enum ESoldierType;
using SoldierTest = ArmyTest;

TEST(NearestSoldierIndexTest, AgreesWithMeasuringEveryBody) {
    // The fixed seed gives the same bodies and searches on every run, so a failure can be
    // repeated.
    RandomSource random(7);
    // Whole numbers, so that many bodies tie and many lie exactly at the range.
    const auto anywhere = [&] {
        // x and y are drawn in statements of their own because C++ leaves the order of evaluating
        // call arguments open, and the sequence would otherwise depend on the compiler.
        const int x = random.Range(-12, 12);
        const int y = random.Range(0, 2);
        return Vec3(x, y, random.Range(-8, 8));
    };
    NearestSoldierIndex index;
    // One index is built again for each count. Going from 300 to 0 shows that nothing of an
    // earlier build is left behind.
    for (const int count : {300, 0, 1, 9, 40}) {
        std::vector<NearestSoldierIndex::Body> bodies;
        for (int number = 0; number < count; ++number) {
            bodies.push_back({anywhere(), static_cast<float>(random.Range(0, 3)), number});
        }
        index.Build(bodies);
        for (int number = 1; number < count; number += 4) {
            index.Remove(number);
        }
        // Drops the same bodies from the plain list as Remove took out of the index. With 9 bodies
        // these are 1 and 5, leaving 0, 2, 3, 4, 6, 7 and 8.
        std::erase_if(bodies, [](const auto& body) { return body.number % 4 == 1; });
        for (int search = 0; search < 500; ++search) {
            // Doubling spreads the searches well beyond the bodies, so many start from outside the
            // space they fill.
            const Vec3 from = anywhere() * 2.0f;
            const auto range = static_cast<float>(random.Range(0, 12));
            float best = range;
            int expected = -1;
            for (const auto& body : bodies) {
                // The gap runs to the body's surface and is negative inside it. As equality also
                // passes, a body exactly at the range is found, and of two equally near the higher
                // number wins, which the index has to match.
                if (const float gap = glm::distance(from, body.position) - body.radius;
                    gap <= best) {
                    best = gap;
                    expected = body.number;
                }
            }
            ASSERT_EQ(index.Find(from, range), expected) << count << " bodies, search " << search;
        }
    }
}

TEST_F(SoldierTest, ASearchSeesTheBirthsAndDeathsOfItsOwnFrame) {
    LoadField();
    // No frame is run anywhere in this test, so each search has to reflect what happened just
    // before it.
    const auto nearest = [] {
        return SoldierController::Instance()->FindNearestSoldier(Red, {}, 9);
    };
    Soldier& close = Dummy(Red, {2, 0, 0}, 1);
    Soldier& further = Dummy(Red, {5, 0, 0}, 1);
    EXPECT_EQ(nearest(), &close);
    close.TakeDamage(1);
    EXPECT_EQ(nearest(), &further);
    // The dead soldier is handed out again as the new one. It now lies 5 from the origin, just as
    // far as the other, which sets up the tie.
    EXPECT_EQ(&Dummy(Red, {-5, 0, 0}, 1), &close);
    EXPECT_EQ(nearest(), &close) << "a tie goes to the last to join";
}

TEST_F(SoldierTest, WalksUpStrikesAtItsCooldownAndMovesOnAfterTheKill) {
    LoadField();
    Soldier& footman = Spawn(Blue, Infantry, {-5, 0, 0});
    Soldier& victim = Dummy(Red, {3, 0, 2}, 30);
    ASSERT_TRUE(RunUntil([&] { return victim.m_health.HP() < 30; }));
    // Exactly one ATTACK is missing, so the wait ended on the first blow and the times below are
    // measured from it.
    EXPECT_EQ(victim.m_health.HP(), 30 - DICT_SOLDIERS::Para().At(footman.m_soldierID).ATTACK);
    EXPECT_TRUE(victim.IsInRange(footman.Position(), 1.5f));

    // With one point left, the next blow kills. The victim living at 0.9 seconds and gone at 1.1
    // puts the cooldown between the two.
    victim.m_health.SetHP(1);
    RunSeconds(0.9);
    EXPECT_TRUE(victim.IsAlive());
    RunSeconds(0.2);
    EXPECT_FALSE(victim.Object().IsActive());
    EXPECT_TRUE(Army(Red).empty());
    EXPECT_EQ(footman.StateData().m_soldierState, ESoldierState::Attack) << "its swing goes on";
    // Once the swing has run out, the footman looks for a new target and, with red's army empty,
    // takes the hero.
    RunSeconds(0.5);
    EXPECT_EQ(footman.StateData().m_soldierState, ESoldierState::Move);
    EXPECT_EQ(footman.StateData().m_attackTarget, &Hero(Red));
}

TEST_F(SoldierTest, ABlowMissesOnceAttackerOrTargetHasGone) {
    LoadField();
    // Returns at the moment the attack has begun but its blow has yet to fall. The different z
    // values keep the three fights apart.
    const auto windUp = [this](float z) {
        Soldier& attacker = Spawn(Blue, Infantry, {0, 0, z});
        Soldier& target = Dummy(Red, {1.5f, 0, z}, 50);
        EXPECT_TRUE(RunUntil([&] { return attacker.IsAttacking(); }));
        return std::pair(&attacker, &target);
    };
    const auto [killed, spared] = windUp(-10);
    killed->TakeDamage(1000);
    RunSeconds(0.5);
    EXPECT_EQ(spared->m_health.HP(), 50);

    const auto [slow, escaped] = windUp(0);
    escaped->GetTransform().SetPosition({9, 0, 0});
    RunSeconds(0.5);
    EXPECT_EQ(escaped->m_health.HP(), 50);
    // Taken off the field so that it cannot chase its target or join the third fight.
    slow->TakeDamage(1000);

    const auto [late, revived] = windUp(10);
    revived->TakeDamage(1000);
    // The same object stands at the same place again, so neither its address nor its distance
    // tells the new life from the old. The blow must still miss, hence the assertion that the
    // object really was reused.
    ASSERT_EQ(&Dummy(Red, {1.5f, 0, 10}, 50), revived);
    RunSeconds(0.5);
    EXPECT_EQ(revived->m_health.HP(), 50);
}

TEST_F(SoldierTest, AnArcherShootsFromAfarButNotAtAnEarlierLife) {
    LoadField();
    Soldier& archer = Spawn(Blue, Archer, {-12, 0, 0});
    Soldier& target = Dummy(Red, {2, 0, 0}, 50);
    ASSERT_TRUE(RunUntil([&] { return target.m_health.HP() < 50; }));
    EXPECT_FALSE(target.IsInRange(archer.Position(), 7));

    // Goes on from the first hit to an arrow in flight. The target then dies and returns on the
    // same spot in the same frame, and the arrow meant for its earlier life must do it no harm.
    RunFrames();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::FindComponent<Arrow>()); }));
    target.TakeDamage(1000);
    ASSERT_EQ(&Dummy(Red, {2, 0, 0}, 50), &target);
    RunSeconds(0.7);
    EXPECT_EQ(target.m_health.HP(), 50);
}

TEST_F(SoldierTest, EverySkillHurtsEachEnemyInItsAreaOnceAndIsUsedAgain) {
    LoadField();
    Soldier& mage = Dummy(Blue, {-5, 0, 0}, 500);
    Soldier& ally = Dummy(Blue, {-1.3f, 0, 0}, 500);
    Soldier& target = Dummy(Red, {0, 0, 0}, 500);
    Soldier& neighbour = Dummy(Red, {1.3f, 0, 0}, 500);
    Soldier& faraway = Dummy(Red, {0, 0, 7}, 500);
    for (const auto& [id, row] : DICT_SKILLS::Para()) {
        // The second cast shows that a skill can be used again; the count of effects at the end
        // shows that it did not need a second object for it.
        for (int cast = 0; cast < 2; ++cast) {
            target.m_health.SetHP(500);
            neighbour.m_health.SetHP(500);
            Hub().CreateSkillEffect(id, &mage, &target);
            RunSeconds(2.1);
            EXPECT_LT(target.m_health.HP(), 490) << id;
            EXPECT_GT(target.m_health.HP(), 450) << id;
            // Target and neighbour must lose the same amount, between 10 and 50 points, whatever
            // the skill.
            EXPECT_EQ(neighbour.m_health.HP(), target.m_health.HP()) << id;
        }
    }
    // The ally stood 1.3 from the target, as near as the neighbour on the other side, so it was
    // spared for its alignment and not for its distance.
    EXPECT_EQ(ally.m_health.HP(), 500);
    EXPECT_EQ(faraway.m_health.HP(), 500);
    // The table has no such id, and the call must leave no trace: the pool still holds one effect
    // per row, counting inactive ones, and none of them is active.
    Hub().CreateSkillEffect(42, &mage, &target);
    const SceneObject& pool = Object("Skill Parent");
    EXPECT_EQ(pool.GetComponentsInChildren<SkillMono>(true).size(), DICT_SKILLS::Para().size());
    EXPECT_FALSE(pool.GetComponentInChildren<SkillMono>());
}

TEST_F(SoldierTest, AMageCastsAtUnitsWaitsForItsSkillAndShootsAtBuildings) {
    LoadField(RedCampAt("[8, 0, 0]"));
    Soldier& mage = Spawn(Blue, Magician, {-6, 0, 0});
    Soldier& target = Dummy(Red, {0, 0, 0}, 500);
    EXPECT_TRUE(mage.Object().FindDescendant("Fireball Glow")->IsActive());
    EXPECT_FALSE(mage.Object().FindDescendant("Frost Glow")->IsActive());
    RunSeconds(2);
    const float afterOneCast = target.m_health.HP();
    EXPECT_LT(afterOneCast, 500);
    // Across 5.5 seconds just one cast has landed. While the skill recovers, the mage does not
    // fill the time with ordinary shots at a unit.
    RunSeconds(3.5);
    EXPECT_EQ(target.m_health.HP(), afterOneCast);

    target.TakeDamage(1000);
    const Health& walls = Building("Camp").m_health;
    EXPECT_TRUE(RunUntil([&] { return walls.HP() < walls.MaxHp(); }));
    // Against a building the loss is the plain ATTACK of the mage's row, so this was a shot and
    // not the skill.
    EXPECT_EQ(walls.HP(), walls.MaxHp() - DICT_SOLDIERS::Para().At(mage.m_soldierID).ATTACK);
}

TEST_F(SoldierTest, AMageLeavesAFallenBuildingAtOnceButWithoutASkillFinishesItsShot) {
    // Of a soldier that has a skill only the skill keeps it busy; the shots at buildings do not.
    for (const auto& [skill, lingers] : {std::pair(0, true), std::pair(2050101, false)}) {
        // A second camp, far off, keeps the battle going when the first falls.
        LoadField("RedBuildings: {children: [{template: Camps/RedInfantry, name: Camp, position: "
                  "[2, 0, 0]}, {template: Camps/RedInfantry, position: [20, 0, 12]}]}");
        Soldier& mage = Spawn(Blue, Magician, {-4, 0, 0});
        mage.SetSkillData(skill);
        const auto shot = mage.GetComponentInChildren<SoldierAttack>();
        ASSERT_TRUE(RunUntil([&] { return shot->GetAttackState() == TimedAction::Busy; }));
        // The shot is busy in both runs, but IsAttacking is true only for the mage without a
        // skill.
        EXPECT_EQ(mage.IsAttacking(), lingers) << skill;
        Building("Camp").TakeDamage(1e6f);
        // Short enough that the shot is still busy, so a mage that has moved on did so without
        // waiting for it.
        RunSeconds(0.1);
        EXPECT_EQ(mage.StateData().m_soldierState == ESoldierState::Attack, lingers) << skill;
        EXPECT_EQ(shot->GetAttackState(), TimedAction::Busy) << "the shot is still on its way";
    }
}

TEST_F(SoldierTest, ASpellLandsWhereItsTargetFellButNotOnItsNextLife) {
    for (const bool revived : {false, true}) {
        LoadField();
        Soldier& mage = Spawn(Blue, Magician, {-6, 0, 0});
        mage.SetSkillData(2050104);  // the meteor, which falls on the target however far it is
        Soldier& target = Dummy(Red, {0, 0, 0}, 500);
        Soldier& neighbour = Dummy(Red, {2, 0, 0}, 500);
        ASSERT_TRUE(RunUntil([&] { return mage.IsAttacking(); }));
        target.TakeDamage(1000);
        if (revived) {
            // The new life starts 20 away from where the old one fell. Neither it nor the
            // neighbour at the old spot may be hurt, so the spell is dropped altogether and does
            // not follow.
            ASSERT_EQ(&Dummy(Red, {20, 0, 0}, 500), &target);
        }
        RunSeconds(2);
        EXPECT_EQ(target.m_health.HP(), revived ? 500 : 0);
        EXPECT_EQ(neighbour.m_health.HP() < 500, !revived);
    }
}

TEST_F(SoldierTest, TheDeadReturnInOrderWithTheNewStatsButTheirOldLook) {
    LoadField();
    Soldier& first = Spawn(Blue, Infantry, {-5, 0, 0});
    Soldier& second = Spawn(Blue, Infantry, {-5, 0, 3});
    Soldier& survivor = Spawn(Blue, Infantry, {-5, 0, 6});
    const float oldLife = survivor.m_health.MaxHp();
    second.TakeDamage(1000);
    first.TakeDamage(1000);
    // A blow to one already dead must not enter it a second time among those waiting to return. If
    // it did, the third spawn below would give this soldier again instead of a new one.
    first.TakeDamage(1000);

    constexpr int Paladin = 2030103;
    // The upgrade and the event that the shop has closed come after the deaths but before the next
    // spawns, so the returning soldiers were made under the old model and come back under the new
    // one.
    Player().m_soldierMgr.m_infantry.SetSoldierID(Paladin);
    Player().m_soldierMgr.UpgradeSoldierInfantry();
    RaiseEvent(EEventType::SoldierShop_Hide);
    const float newLife = DICT_SOLDIERS::Para().At(Paladin).HP + Player().GetSoldierMaxHp(Infantry);

    // Whoever died first returns first: the second soldier fell before the first, so it comes back
    // before it.
    EXPECT_EQ(&Spawn(Blue, Infantry, {-9, 0, 0}), &second);
    EXPECT_EQ(&Spawn(Blue, Infantry, {-9, 0, 3}), &first);
    EXPECT_EQ(second.Position(), Vec3(-9, 0, 0));
    EXPECT_EQ(second.m_health.HP(), newLife);
    // Its health follows the new row while its id stays the old one. Only the third spawn, with no
    // dead left to reuse, has the new id.
    EXPECT_NE(second.m_soldierID, Paladin);
    EXPECT_EQ(Spawn(Blue, Infantry, {-9, 0, 6}).m_soldierID, Paladin);
    EXPECT_EQ(survivor.m_health.MaxHp(), oldLife);
}

TEST_F(SoldierTest, RedMirrorsThePlayersModelOrFallsBackOnItsOwn) {
    constexpr int Spearman = 2030102;
    BootOnce();
    // The player's model is changed before the arena is loaded, so red finds it in place from the
    // start.
    Player().m_soldierMgr.m_infantry.SetSoldierID(Spearman);
    Player().m_soldierMgr.UpgradeSoldierInfantry();
    LoadArena();
    const Soldier& footman = Spawn(Red, Infantry, {5, 0, 0});
    EXPECT_NE(footman.m_soldierID, Spearman);
    // Red gets the plain HP of the player's row, without the player's own bonus that blue's
    // soldiers have added to it.
    EXPECT_EQ(footman.m_health.HP(), DICT_SOLDIERS::Para().At(Spearman).HP);

    // The player has no archers yet.
    const Soldier& archer = Spawn(Red, Archer, {5, 0, 3});
    EXPECT_EQ(archer.m_health.HP(), DICT_SOLDIERS::Para().At(archer.m_soldierID).HP);
    // For red a missing model falls back on its own, but for blue it yields no soldier at all, and
    // neutral has none to create.
    EXPECT_FALSE(SoldierController::Instance()->CreateSoldier(Blue, Archer, {}, {}));
    EXPECT_FALSE(SoldierController::Instance()->CreateSoldier(Neutral, Infantry, {}, {}));
}

TEST_F(SoldierTest, DeathEffectsAreReusedAndMayOutliveTheLevel) {
    LoadField();
    for (int death = 0; death < 2; ++death) {
        Dummy(Red, {0, 0, 0}, 1).TakeDamage(1);
        RunSeconds(3);
        // Still a single child after the second death, so the effect of the first was used again;
        // between deaths it lies inactive.
        ASSERT_EQ(FxManager::Instance()->Object().ChildCount(), 1);
        EXPECT_FALSE(FxManager::Instance()->Object().Child(0).IsActive());
    }
    // The level is replaced while this effect is still playing. Nothing is compared afterwards:
    // running on for three seconds without a failure is the test.
    Dummy(Red, {0, 0, 0}, 1).TakeDamage(1);
    LoadLevel(1);
    RunSeconds(3);
}

TEST_F(SoldierTest, FindsItsWayAroundAWallAndStopsWhenTheBattleEnds) {
    // With no position given the wall stands at the origin, covering x from -1 to 1 and z from -8
    // to 8, straight across the way from the footman to the camp.
    LoadField(RedCampAt("[8, 0, 0]") + ", BlueBuildings: {children: [{name: Wall, layer: Obstacle, "
                                       "BoxCollider: {size: [2, 6, 16]}}]}");
    Soldier& footman = Spawn(Blue, Infantry, {-6, 0, 1});
    const Health& walls = Building("Camp").m_health;
    ASSERT_TRUE(RunUntil([&] { return walls.HP() < walls.MaxHp(); }));

    // A second soldier is caught in the middle of its march when the battle ends, while the
    // footman is already striking. After 0.3 seconds to come to rest, neither the place nor the
    // camp's health may change any more.
    Soldier& marching = Spawn(Blue, Infantry, {-12, 0, 0});
    RunSeconds(0.5);
    Hub().GameOver(true);
    RunSeconds(0.3);
    const Vec3 position = marching.Position();
    const float life = walls.HP();
    RunSeconds(1.5);
    EXPECT_EQ(marching.Position(), position);
    EXPECT_EQ(walls.HP(), life);
    EXPECT_EQ(AnimationOf(footman), "Victory");
}

TEST_F(SoldierTest, AWedgedWalkerIsOneStallButOneQueueingBehindAStandingFriendIsNone) {
    LoadField();
    Dummy(Red, {8, 0, 0}, 1e6f);
    // The first walker stands alone with nothing in its way. The second has a friend about 1.2
    // ahead, right on its line to the red dummy, and so counts as queueing.
    const std::vector<std::pair<Ref<SceneObject>, Vec3>> pinned{
        {&Spawn(Blue, Infantry, {-6, 0, 6}).Object(), {-6, 0, 6}},
        {&Spawn(Blue, Infantry, {-6, 0, -6}).Object(), {-6, 0, -6}},
        {&Dummy(Blue, {-4.9f, 0, -5.6f}, 1e6f).Object(), {-4.9f, 0, -5.6f}}};
    playtest::StallWatch watch;
    const auto hold = [&](double seconds) {
        for (int frame = RoundToInt(seconds * 60); frame > 0; --frame) {
            for (const auto& [unit, place] : pinned) {
                // Frames let the walkers move, so they are put back before the watch looks, and it
                // sees them in the same place every time.
                unit->GetTransform().SetPosition(place);
            }
            watch.Step();
            RunFrames();
        }
    };
    // After 2.8 seconds there is no stall yet and after 3.3 there is one, so the limit lies
    // between. The whole hold lasts 6.3 seconds, which the longest stall has to match closely.
    hold(2.8);
    EXPECT_EQ(watch.Stalls(), 0);
    hold(0.5);
    EXPECT_EQ(watch.Stalls(), 1);
    hold(3);
    EXPECT_EQ(watch.Stalls(), 1) << "a stall counts once";
    EXPECT_NEAR(watch.LongestStall(), 6.2, 0.1);
}

TEST_F(SoldierTest, AThrongThatTurnsRoundTheEndOfAWallTakesTurnsWithoutHoldingEachOther) {
    // Red spearmen crowd the narrow way between a wall and a camp after a witch; when she falls
    // they turn back round the wall's end for the crossbowmen beyond it. Three of them meet at the
    // corner, where one would give way for good to another that the third holds.
    UnlockSoldiers();
    LoadLevel(17);
    // Where each stood in the battle, to the thousandth: the jam needs every one of them just so.
    Dummy(Blue, {-3.797f, 0, -8.5f}, 1);       // the witch in the narrow way
    // The crossbowmen have health enough to stand to the end, while the witch falls to the first
    // blow and so sets off the turn.
    Dummy(Blue, {-3.386f, 0, -2.355f}, 1e6f);  // the crossbowmen beyond the wall
    Dummy(Blue, {-4.601f, 0, -3.271f}, 1e6f);
    std::vector<Ref<Soldier>> throng;
    for (const Vec3& start :
         {Vec3(2.135f, 0, -7.855f), Vec3(0.86f, 0, -5.858f), Vec3(1.003f, 0, -7.239f),
          Vec3(2.026f, 0, -6.463f), Vec3(-0.921f, 0, -8.5f), Vec3(0.372f, 0, -8.314f),
          Vec3(-0.168f, 0, -9.25f), Vec3(-1.601f, 0, -9.25f), Vec3(1.127f, 0, -9.25f),
          Vec3(4.201f, 0, -8.779f), Vec3(2.396f, 0, -9.115f), Vec3(3.282f, 0, -10.055f)}) {
        throng.emplace_back(&Spawn(Red, Infantry, start));
    }
    playtest::StallWatch watch;
    EXPECT_TRUE(RunUntil(
        [&] {
            // The watch is stepped by hand inside the condition, so it looks once at each check,
            // up to and including the last.
            watch.Step();
            // All twelve have to be past the line at the same check, so one held at the corner is
            // enough to run out the time.
            return std::ranges::all_of(throng, [](const Ref<Soldier>& spearman) {
                return spearman->Position().z > -6;  // beyond the wall's end
            });
        },
        12));
    EXPECT_EQ(watch.Stalls(), 0) << "the longest for " << watch.LongestStall() << " s";
}

}  // namespace
}  // namespace dralm
