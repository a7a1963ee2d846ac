/*
 * Fights small staged battles to check when monsters join, whom they strike and how soldiers of
 * their own side get past them. A test loads a field, brings a monster in either by spending
 * soldiers or by calling for it outright, lets frames run and then reads health, places and
 * states. The monster manager acts over frames, so a call has to be followed by some before its
 * monster can be looked up. In the tests of walking, a component placed in the scene counts stalls
 * alongside, so that reaching the enemy after having stood stuck still fails.
 */
#include <set>

#include "battle/buildings/Arrow.h"
#include "battle/monsters/MonsterManager.h"
#include "battle/skills/SkillMono.h"
#include "battle/soldiers/SoldierAttack_Range.h"
#include "battle/soldiers/SoldierStates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "playtest/StallWatch.h"
#include "support/ArmyTest.h"
#include "tables/Tables.h"

namespace dralm {
namespace {

using enum EAlignment;
using enum ESoldierType;

/// Counts the stalls of the walkers on the field, once a frame.
class StallCounter final : public Component {
public:
    playtest::StallWatch watch;

private:
    // Being driven by the engine's own frames, it covers RunSeconds and RunUntil alike, and the
    // tests need not step it in their conditions.
    void OnFrame() override { watch.Step(); }
};

class MonsterTest : public ArmyTest {
protected:
    static constexpr int Slime = 2040101;
    static constexpr int Golem = 2040201;
    static constexpr int Boar = 2040102;

    // Fetched from the hub at each call, so nothing is kept from one LoadField to the next.
    static MonsterManager& Monsters() { return *Hub().m_monsterMgr; }

    /// Soldiers that count towards the monster and take no further part.
    void Produce(EAlignment alignment, int count) {
        for (int i = 0; i < count; ++i) {
            // The blow kills the soldier at once, yet it still counts: the tally is of soldiers
            // created, not of those alive.
            Spawn(alignment, Infantry, {}).TakeDamage(1000);
        }
        RunFrames();
    }

    // Needs a living hero of that side and a battle that has not ended, or no monster comes and
    // the dereference below has nothing to work on. The manager picks a place of its own, so the
    // position and heading are overwritten once the monster exists. Blue looks along +x and red
    // along -x, towards each other.
    Soldier& Summon(EAlignment alignment, int id, const Vec3& position) {
        Monsters().SetMonster(alignment, id);
        Monsters().CreateMonster(alignment);
        RunFrames();
        Soldier& monster = *Monsters().GetMonster(alignment);
        monster.GetTransform().SetPosition(position);
        monster.GetTransform().SetForward(alignment == Blue ? Axis::Right : -Axis::Right);
        return monster;
    }
};

TEST_F(MonsterTest, RedJoinsAtItsCountAndReturnsAfterItsDeath) {
    LoadField();
    // No monster has been set for red here, so even thirty soldiers bring none.
    Produce(Red, 30);
    EXPECT_FALSE(Monsters().GetMonster(Red)) << "the first levels have no red monster";

    LoadField();
    Monsters().SetMonster(Red, Slime);
    const MONSTER_DATA& row = DICT_MONSTER::Para().At(Slime);
    // One short of the count must bring nothing, and the single soldier after it must bring the
    // monster, which pins the threshold exactly.
    Produce(Red, row.RED_NEED_SOLDIER - 1);
    EXPECT_FALSE(Monsters().GetMonster(Red));
    Produce(Red, 1);
    // Kept to the end of the test, because the monster that returns after the death has to be this
    // same object.
    const Ref<Soldier> monster = Monsters().GetMonster(Red);
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->Alignment(), Red);
    EXPECT_EQ(monster->Object().Layer(), Layers::Index("RedSoldier"));
    EXPECT_EQ(monster->GetComponentInChildren<MeshRenderer>()->Team(), Color::FromHex(0xFF4D4D));
    EXPECT_TRUE(Hero(Red).IsInRange(monster->Position(), 20));

    // Soldiers made while the monster lives are not saved up: after five more the tally is still
    // zero, so the next monster takes the full count again.
    Produce(Red, 5);
    EXPECT_EQ(Monsters().GetCurSoliderCount(Red), 0);
    // Damage of exactly its full health is enough to kill it, and the last line expects that
    // health to be whole again on its return.
    monster->TakeDamage(row.HP);
    EXPECT_FALSE(Monsters().GetMonster(Red));
    Produce(Red, row.RED_NEED_SOLDIER);
    EXPECT_EQ(Monsters().GetMonster(Red), monster);
    EXPECT_EQ(monster->m_health.HP(), row.HP);
}

TEST_F(MonsterTest, BlueWaitsForTheCallWhichFailsWithoutAHeroOrAfterTheEnd) {
    LoadField();
    Monsters().SetMonster(Blue, Slime);
    // Reaching the needed count still leaves CanCreateSoldier true; it takes one soldier more to
    // turn it false. Through all of this no blue monster appears, unlike red's, which joins by
    // itself.
    Produce(Blue, Monsters().GetNeedSoliderCount(Blue));
    EXPECT_TRUE(Monsters().CanCreateSoldier(Blue));
    Produce(Blue, 1);
    EXPECT_FALSE(Monsters().CanCreateSoldier(Blue));
    EXPECT_FALSE(Monsters().GetMonster(Blue));
    // Calling the monster uses up the tally, so the count reads zero although more than enough
    // soldiers were produced before.
    Summon(Blue, Slime, {}).TakeDamage(1e6f);
    EXPECT_EQ(Monsters().GetCurSoliderCount(Blue), 0);

    Monsters().SetMonster(Red, Slime);
    // The frames after Destroy let the hero go before the call is made, so the call finds red
    // without one.
    Destroy(&Hero(Red).Object());
    RunFrames();
    Monsters().CreateMonster(Red);
    RunFrames();
    EXPECT_FALSE(Monsters().GetMonster(Red));

    // The call is made first and the battle ends within the same frame. A summons already under
    // way must therefore come to nothing too, not just one made after the end.
    Monsters().CreateMonster(Blue);
    Hub().GameOver(false);
    RunFrames(3);
    EXPECT_FALSE(Monsters().GetMonster(Blue));
}

TEST_F(MonsterTest, ASweepHitsAllEnemiesAheadOnce) {
    LoadField(RedCampAt("[5, 0, 0]"));
    // The golem stands at the origin and looks along +x, so a target's coordinates give its place
    // relative to the sweep directly.
    Soldier& golem = Summon(Blue, Golem, {});
    Soldier& slime = Summon(Red, Slime, {2, 0, 4});
    RunFrames();
    // Frames have passed since Summon set the heading, and the golem may have turned in them, so
    // it is set again just before the blow.
    golem.GetTransform().SetForward(Axis::Right);
    Hero(Red).GetTransform().SetPosition({1, 0, -3});
    // With one point of health it dies in the middle of the sweep, and the others must still be
    // hit.
    Soldier& dying = Dummy(Red, {2, 0, -1}, 1);
    Soldier& next = Dummy(Red, {2, 0, 1}, 100);
    // Only 2.5 away, nearer than the slime at about 4.5 (the root of 4 + 16), so it is the golem's
    // heading that spares it. The next one lies ahead but about 6.1 away, and is spared by
    // distance.
    Soldier& behind = Dummy(Red, {-2.5f, 0, 0}, 100);
    Soldier& beyond = Dummy(Red, {1, 0, -6}, 100);
    Soldier& ally = Dummy(Blue, {2, 0, 0}, 100);

    // Called directly, so the blow falls without a swing, and no frame runs before the checks in
    // which anyone could move or strike back.
    golem.GetComponent<SoldierAttack_Range>()->CreateEffect();
    const auto lost = [](const UnitMono& unit) {
        return unit.m_health.MaxHp() - unit.m_health.HP();
    };
    const float damage = DICT_MONSTER::Para().At(Golem).ATTACK;
    EXPECT_FALSE(dying.IsAlive());
    // Hero, monster, soldier and building each lose exactly one ATTACK, which rules out a second
    // hit as well as any weakening with distance. The dying soldier is left out, as its single
    // point of health cannot show the amount.
    EXPECT_EQ((std::vector{lost(Hero(Red)), lost(slime), lost(next), lost(Building("Camp"))}),
              std::vector(4, damage));
    EXPECT_EQ((std::vector{lost(behind), lost(beyond), lost(ally)}), std::vector(3, 0.0f));
}

TEST_F(MonsterTest, EveryMonsterWalksUpToACampAndDamagesIt) {
    for (const auto& [id, row] : DICT_MONSTER::Para()) {
        LoadField(RedCampAt("[6, 0, 3]"));
        Summon(Blue, id, {-6, 0, -4});
        const Health& walls = Building("Camp").m_health;
        const float attack = row.ATTACK;  // clang 14 lets no lambda capture a structured binding
        // Two blows' worth must be gone, so a monster that arrives, strikes once and then stops
        // does not pass.
        EXPECT_TRUE(RunUntil([&] { return walls.HP() <= walls.MaxHp() - 2 * attack; })) << id;
    }
}

TEST_F(MonsterTest, IsNeverSummonedWhereItCannotGetOut) {
    // The wall is 1 thick about x = -25 and runs from z = -20 to 20. The hero stands at x = -23,
    // just 1.5 from its near face, so places close to him lie on both sides of it.
    LoadField("BlueBuildings: {children: [{name: Wall, layer: Obstacle, position: [-25, 0, 0], "
              "BoxCollider: {size: [1, 6, 40]}}]}");
    Hero(Blue).GetTransform().SetPosition({-23, 0, 0});
    Monsters().SetMonster(Blue, Slime);
    // A single good place says little about the next, so the summons is repeated sixty times about
    // the same hero.
    for (int i = 0; i < 60; ++i) {
        Monsters().CreateMonster(Blue);
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Monsters().GetMonster(Blue)); }));
        EXPECT_GT(Monsters().GetMonster(Blue)->Position().x, -25);
        // Each monster has to die before the next call, or GetMonster would return the one still
        // standing and no new place would be tried.
        Monsters().GetMonster(Blue)->TakeDamage(1e6f);
    }
}

TEST_F(MonsterTest, WadesThroughItsOwnRanks) {
    LoadField(RedCampAt("[12, 0, 0]"));
    // Nine soldiers 1.3 apart, from z = -5.2 to 5.2 along x = 0, stand as a closed row across the
    // monster's way from x = -5 to the camp at 12.
    for (int i = -4; i <= 4; ++i) {
        Dummy(Blue, Vec3(0, 0, i * 1.3f), 50);
    }
    Summon(Blue, Slime, {-5, 0, 0});
    const Health& walls = Building("Camp").m_health;
    // Five seconds leave time for the walk straight through the row, but a monster held up by it
    // would be late.
    EXPECT_TRUE(RunUntil([&] { return walls.HP() < walls.MaxHp(); }, 5));
    // The row stood at x = 0. Being shoved aside by up to 3 is allowed, being swept along towards
    // the camp is not.
    for (const Ref<Soldier>& soldier : Army(Blue)) {
        EXPECT_LT(soldier->Position().x, 3) << "nobody is carried along";
    }
}

TEST_F(MonsterTest,
       SoldiersGetRoundTheirOwnMonsterWhereverThereIsRoomAndAreBarredWhereThereIsNone) {
    // The monster stands as it does while it strikes. Each row is one fight: the soldiers from
    // their starts strike the enemy within the time, having never stalled, or, where the monster
    // fills their way, stand pressed against it and still walking.
    struct Case {
        std::string what;
        std::string placements;
        int monster;
        // It keeps this place for the whole fight, since it is deactivated as soon as it is
        // summoned.
        Vec3 monsterAt;
        std::optional<Vec3> enemyAt;  // without one, the red buildings are what they are after
        // At least one is needed, as the first names the row in failure messages; rows that share
        // a description differ by it.
        std::vector<Vec3> starts;
        // The latest moment for the strike in an open row, but the full running time of a barred
        // one, where there is no event to wait for.
        double seconds;
        bool barred = false;
    };
    const auto obstacles = [](const std::string& children) {
        return "BlueBuildings: {children: [" + children + "]}";
    };
    // A monster against a rock's face, and a gap between two rocks that a monster fills.
    const std::string rock = obstacles("{name: Rock, layer: Obstacle, position: [5, 0, -5], "
                                       "BoxCollider: {size: [10, 6, 10]}}");
    // The rock covers x from 0 to 10 and z from -10 to 0, so the monster's centre is 1.3 from its
    // face at z = 0. Both soldiers start left of the rock and have to come round its corner, where
    // the monster stands.
    const Vec3 againstTheRock(1.5f, 0, 1.3f);
    const std::string rocksWithAGap = obstacles(
        "{name: Near, layer: Obstacle, position: [-3, 0, -5], BoxCollider: {size: [6, 6, 10]}}, "
        "{name: Far, layer: Obstacle, position: [5.8, 0, 17], BoxCollider: {size: [4.4, 6, 40]}}");
    // The near rock ends at x = 0 and the far one begins at 5.8 - 2.2 = 3.6, so the monster stands
    // in the very middle, 1.8 from either. The far rock reaches to z = 37, which makes the way
    // round its other end a long one.
    const Vec3 inTheGap(1.8f, 0, -2.5f);
    const Vec3 beyondTheGap(10, 0, 1);
    // A gap between the end of a fence and a camp, narrower than a boar that stands in it: between
    // the boar's centre and the fence's corner there is no room for a soldier's body.
    const std::string fenceByACamp =
        obstacles("{template: Terrain/Fence, position: [-6, 0, -7]}") +
        ", NeutralBuildings: {children: [{template: Camps/NeutralInfantry, position: [0, 0, "
        "-11.5]}]}";
    const Vec3 betweenTheFenceAndTheCamp(-3.7f, 0, -9.8f);
    const Vec3 beyondTheFence(0, 0, -7.7f);
    // A soldier that meets a monster nearer the side where the gap between it and a tower or a
    // fence is too narrow to pass; the other side is open.
    const std::string tower = obstacles("{name: Tower, layer: Obstacle, position: [4, 0, 3.8], "
                                        "BoxCollider: {center: [0, 2, 0], size: [2.4, 4, 2.4]}}");
    const Vec3 byTheTower(2, 0, 0.6f);
    const Vec3 pastTheTower(-0.3f, 0, -1.1f);
    // Gives a start 2.4 from the golem's centre at an angle from +x towards +z. For 55 degrees
    // that is (2 + 2.4 * 0.574, 0.6 + 2.4 * 0.819), about (3.4, 2.6), which is right at the
    // tower's lower face at z = 2.6.
    const auto behindTheGolem = [&](float degrees) {
        const float angle = degrees * DegreesToRadians;
        return byTheTower + Vec3(std::cos(angle), 0, std::sin(angle)) * 2.4f;
    };
    const std::string fence = obstacles("{name: Fence, layer: Obstacle, position: [6, 0, -7], "
                                        "BoxCollider: {center: [0, 1, 0], size: [0.5, 2, 5.4]}}");
    // The fence's near face is at x = 5.75, so 0.95 lies between it and the boar's centre. The way
    // past on the other side, at smaller x, is open.
    const Vec3 byTheFence(4.8f, 0, -7.9f);
    const Vec3 pastTheFence(5.1f, 0, -3.7f);
    // A monster whose push holds a soldier a hair short of the corner of a rock that its way
    // turns at.
    const std::string round = obstacles(
        "{name: Rock, layer: Obstacle, position: [21, 0, -14.8], CapsuleCollider: {center: [0, "
        "1.5, 0], radius: 1.1, height: 5.2}}");
    const Vec3 byTheRocksCorner(19.6f, 0, -11.2f);
    const Vec3 roundTheRock(25.5f, 0, -12.6f);
    // A monster by the end of a wall, where there is room round it only for one that comes close
    // to it: in the soldier's way out of the gap between the wall and a column, or into it.
    const std::string wallAndColumns = obstacles(
        "{name: Wall, layer: Obstacle, position: [2.5, 0, 7], BoxCollider: {center: [0, 1, 0], "
        "size: [5.5, 2, 1.6]}}, {name: Column, layer: Obstacle, position: [6.8, 0, 4], "
        "CapsuleCollider: {center: [0, 1.5, 0], radius: 1, height: 5}}, {name: Column, layer: "
        "Obstacle, position: [7, 0, 12], CapsuleCollider: {center: [0, 1.5, 0], radius: 1, height: "
        "5}}");
    // The wall ends at x = 5.25, and from its corner at z = 6.2 to the edge of the lower column is
    // about 1.7. One layout serves two fights, one for each direction through that opening.
    const Vec3 outOfTheGap(8, 0, 6);
    const Vec3 beyondTheWallsEnd(13, 0, 5);
    const Vec3 intoTheGap(5.9f, 0, 8.2f);
    const Vec3 throughTheGap(4.2f, 0, 3.8f);
    // A way that turns round the end of a wall and runs on through a monster against the wall's
    // far face and past a tower to its far side; the camps shape the mesh so that it does. Beyond
    // the monster the tower stands close.
    const std::string wallBeforeTheTower =
        "BlueBuildings: {children: [{name: Wall, layer: Obstacle, position: [7, 0, -8.5], "
        "BoxCollider: {center: [0, 1, 0], size: [1.6, 2, 16.5]}}]}, RedBuildings: {children: "
        "[{template: Towers/Red, position: [12, 0, -4.5]}, {template: Camps/RedMage, position: "
        "[14.5, 0, -11.5]}]}, NeutralBuildings: {children: [{template: Camps/NeutralInfantry, "
        "position: [-3, 0, -13]}]}";
    // The wall's far face is at x = 7 + 0.8 = 7.8, which puts the monster's centre 1 away from it
    // and a little below the wall's end at z = -0.25.
    const Vec3 beyondTheWallsFarFace(8.8f, 0, -1.6f);

    const std::vector<Case> cases{
        {"against a rock",
         rock,
         Slime,
         againstTheRock,
         Vec3(12, 0, 1.5f),
         {{-2, 0, -2}, {-2, 0, -4}},
         10},
        {"filling a gap", rocksWithAGap, Slime, inTheGap, beyondTheGap, {{-4, 0, 1.5f}}, 8, true},
        {"filling a gap by a fence",
         fenceByACamp,
         Boar,
         betweenTheFenceAndTheCamp,
         beyondTheFence,
         {{-5.8f, 0, -10.5f}},
         8,
         true},
        {"by a tower", tower, Golem, byTheTower, pastTheTower, {behindTheGolem(55)}, 4},
        {"by a tower", tower, Golem, byTheTower, pastTheTower, {behindTheGolem(60)}, 4},
        {"by a fence", fence, Boar, byTheFence, pastTheFence, {{4.8f, 0, -10.5f}}, 4},
        {"by a fence", fence, Boar, byTheFence, pastTheFence, {{6, 0, -10}}, 4},
        {"by a rock's corner",
         round,
         Slime,
         byTheRocksCorner,
         roundTheRock,
         {{20.2f, 0, -13.4f}},
         4},
        {"by a rock's corner",
         round,
         Slime,
         byTheRocksCorner,
         roundTheRock,
         {{20.2f, 0, -12.8f}},
         4},
        {"by a rock's corner", round, Slime, byTheRocksCorner, roundTheRock, {{19.8f, 0, -12}}, 4},
        {"out of a gap",
         wallAndColumns,
         Slime,
         outOfTheGap,
         beyondTheWallsEnd,
         {{6.1f, 0, 5.5f}},
         6},
        {"out of a gap", wallAndColumns, Slime, outOfTheGap, beyondTheWallsEnd, {{1, 0, 4.5f}}, 6},
        {"into a gap", wallAndColumns, Slime, intoTheGap, throughTheGap, {{4.5f, 0, 10.5f}}, 6},
        {"into a gap", wallAndColumns, Slime, intoTheGap, throughTheGap, {{6, 0, 11}}, 6},
        {"before a tower",
         wallBeforeTheTower,
         Slime,
         beyondTheWallsFarFace,
         {},
         {{7.7f, 0, 0.3f}},
         6},
        {"before a tower", wallBeforeTheTower, Slime, beyondTheWallsFarFace, {}, {{4, 0, 0.6f}}, 6},
        {"before a tower", wallBeforeTheTower, Slime, beyondTheWallsFarFace, {}, {{6, 0, 3}}, 6},
    };
    for (const Case& test : cases) {
        LoadField(test.placements);
        // Rows with empty braces in this place hold no value, so no dummy is put up. Where there
        // is one, its huge health keeps it standing throughout, so the soldiers have no reason to
        // turn elsewhere.
        if (test.enemyAt) {
            Dummy(Red, *test.enemyAt, 1e6f);
        }
        // The monster is in place and stilled before any soldier is spawned, because Summon itself
        // runs frames in which they would already be walking.
        Summon(Blue, test.monster, test.monsterAt).Deactive();
        std::vector<Ref<Soldier>> walkers;
        for (const Vec3& start : test.starts) {
            walkers.emplace_back(&Spawn(Blue, Infantry, start));
        }
        const std::string from = test.what + " from " + std::to_string(test.starts[0].x) + ", " +
                                 std::to_string(test.starts[0].z);
        const Ref<StallCounter> counter =
            SceneObject::Create("Stalls")->AddComponent<StallCounter>();
        if (test.barred) {
            RunSeconds(test.seconds);
            for (const Ref<Soldier>& walker : walkers) {
                // Two bodies touch when their centres are the sum of their radii apart; the 0.2
                // added below allows for a little slack in pressing.
                const float reach =
                    Monsters().GetMonster(Blue)->GetComponent<NavAgent>()->Radius() +
                    walker->GetComponent<NavAgent>()->Radius();
                EXPECT_LT(glm::distance(walker->Position(), test.monsterAt), reach + 0.2f)
                    << from << ": it stands pressed against the monster";
                EXPECT_EQ(walker->StateData().m_soldierState, ESoldierState::Move) << from;
            }
        } else {
            // All the soldiers have to be striking at the same check, so one that strikes while
            // another is still on its way is not enough.
            EXPECT_TRUE(RunUntil(
                [&] {
                    return std::ranges::all_of(walkers, [](const Ref<Soldier>& soldier) {
                        return soldier->StateData().m_soldierState == ESoldierState::Attack;
                    });
                },
                test.seconds))
                << from;
        }
        // Asked of barred rows as well: a soldier held up by a standing friend is waiting, which
        // the watch does not count as a stall.
        EXPECT_EQ(counter->watch.Stalls(), 0)
            << from << ": the longest for " << counter->watch.LongestStall() << " s";
    }
}

TEST_F(MonsterTest, ASoldierWhoseWayTurnsWhileItGoesRoundItsMonsterGoesOnTheShortWayRound) {
    // It goes round the monster on the side it stands on towards one enemy, and when that enemy
    // falls the next lies beyond the monster's other side. The side it took is the long way round
    // now, along a row of its own side that stand against the monster.
    const Vec3 monsterAt;
    // Every z below is multiplied by the side, so the second run is the mirror image of the first
    // and a preference for one way round cannot hide.
    for (const float side : {1.0f, -1.0f}) {
        LoadField();
        Soldier& first = Dummy(Red, Vec3(8, 0, 0), 1e6f);
        // From the walker's start this enemy is about 16 away and the first about 13, so the first
        // is chosen, and this one only after its fall.
        Dummy(Red, Vec3(4, 0, -12 * side), 1e6f);
        Soldier& monster = Summon(Blue, Slime, monsterAt);
        monster.Deactive();
        const float reach = monster.GetComponent<NavAgent>()->Radius() + 0.6f;
        // Four friends stand against the monster from 30 to 120 degrees, on the side the walker
        // will take, which leaves the long way round crowded.
        for (const float degrees : {30, 60, 90, 120}) {
            const float angle = degrees * DegreesToRadians;
            Dummy(Blue, monsterAt + Vec3(std::cos(angle), 0, std::sin(angle) * side) * reach, 1e6f);
        }
        const Ref<Soldier> walker(&Spawn(Blue, Infantry, Vec3(-5, 0, 1.2f * side)));
        const Ref<StallCounter> counter =
            SceneObject::Create("Stalls")->AddComponent<StallCounter>();
        ASSERT_TRUE(RunUntil(
            [&] { return glm::distance(walker->Position(), monsterAt) < reach + 0.1f; }, 4))
            << side;
        RunSeconds(0.5);
        // The turn only means something if the walker is still after the first enemy, so anything
        // else ends the test here.
        ASSERT_EQ(walker->StateData().m_attackTarget.Get(), &first) << side;
        const float turnedAt = walker->Position().z * side;
        ASSERT_GT(turnedAt, 0.5f) << side << ": it goes round on the side it stands on";
        first.TakeDamage(1e7f);
        float furthest = turnedAt;
        EXPECT_TRUE(RunUntil(
            [&] {
                // The condition doubles as a probe: it records the furthest the walker gets on its
                // old side at every check, not just where it ends up.
                furthest = std::max(furthest, walker->Position().z * side);
                return walker->StateData().m_soldierState == ESoldierState::Attack;
            },
            6))
            << side;
        EXPECT_LT(furthest, turnedAt + 0.2f) << side << ": it went on round the long way";
        EXPECT_EQ(counter->watch.Stalls(), 0)
            << side << ": the longest for " << counter->watch.LongestStall() << " s";
    }
}

TEST_F(MonsterTest, OneFightShowsEveryKindOfUnitAtWork) {
    LoadField(
        "RedBuildings: {children: [{template: Towers/Red, name: Tower, position: [4, 0, 8]}]}");
    Begin();
    Summon(Blue, Golem, {-8, 0, -8});
    Summon(Red, Slime, {8, 0, -8});
    for (int i = 0; i < 12; ++i) {
        // Cycles through the values 1, 2 and 3, so i = 0, 3, 6 and 9 give the same type and each
        // side gets four of every kind.
        const auto type = static_cast<ESoldierType>(1 + i % 3);
        Spawn(Blue, type, Vec3(-12, 0, i * 1.5f - 6));
        Spawn(Red, type, Vec3(12, 0, i * 1.5f - 6));
    }

    std::set<std::string> heard;
    // The callback writes to the set by reference. The listener is declared after the set and so
    // is destroyed before it.
    const auto listener = std::make_unique<Tracked>();
    Audio::Started().Add(listener.get(),
                         [&](const AudioClip& clip, float) { heard.insert(clip.Name()); });
    std::set<std::string> seen;
    // Attacks, skills and arrows come and go, so each check adds what is there at that moment to
    // the set. It reports the end once either army is empty.
    const auto watch = [&] {
        for (const Ref<SoldierAttack>& attack : Scenes::FindComponents<SoldierAttack>()) {
            const UnitMono& unit = *attack->GetComponentInParents<UnitMono>();
            const auto* soldier = dynamic_cast<const Soldier*>(&unit);
            // A soldier is asked itself whether it is attacking; a unit that is no soldier, here
            // the tower, counts as at work while its attack is anything but ready. An entry joins
            // side and kind, as in \"BlueArcher\".
            if (soldier ? soldier->IsAttacking() : attack->GetAttackState() != TimedAction::Ready) {
                seen.insert(EnumName(unit.Alignment()) +
                            (soldier ? EnumName(soldier->m_soldierType) : "Tower"));
            }
        }
        if (Hub().GetComponentInChildren<SkillMono>()) {
            seen.insert("Skill");
        }
        if (Scenes::FindComponent<Arrow>()) {
            seen.insert("Arrow");
        }
        return Army(Blue).empty() || Army(Red).empty();
    };
    EXPECT_TRUE(RunUntil(watch, 60)) << "the fight must come to an end";
    // Comparing whole sets also catches an entry that should not be there, such as a tower on the
    // blue side.
    EXPECT_EQ(seen, (std::set<std::string>{"Arrow", "BlueArcher", "BlueInfantry", "BlueMagician",
                                           "BlueMonster", "RedArcher", "RedInfantry", "RedMagician",
                                           "RedMonster", "RedTower", "Skill"}));

    // The lost battle has to be declared before the sounds are gone through, as \"Lose\" is one of
    // them.
    Hub().GameOver(false);
    for (const char* sound :
         {"Sword", "Bow", "ArrowHit", "Fireball", "MonsterAttack", "SoldierDeath", "Lose"}) {
        EXPECT_TRUE(heard.contains(sound)) << sound;
    }
}

}  // namespace
}  // namespace dralm
