#include <set>

#include "battle/buildings/Arrow.h"
#include "battle/monsters/MonsterManager.h"
#include "battle/skills/SkillMono.h"
#include "battle/soldiers/SoldierAttack_Range.h"
#include "battle/soldiers/SoldierStates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "playtest/StallWatch.h"
#include "support/ArmyTest.h"
#include "tables/Tables.h"

namespace dralm {
namespace {

using enum EAlignment;
using enum ESoldierType;

class MonsterTest : public ArmyTest {
protected:
    static constexpr int Slime = 2040101;
    static constexpr int Golem = 2040201;
    static constexpr int Boar = 2040102;

    static MonsterManager& Monsters() { return *Hub().m_monsterMgr; }

    /// Runs until each walker strikes, for at most `seconds`, while the watch counts their stalls.
    /// False when one of them never gets there.
    bool AllComeToBlows(const std::vector<Ref<Soldier>>& walkers, float seconds,
                        playtest::StallWatch& watch) {
        return RunUntil(
            [&] {
                watch.Step();
                return std::ranges::all_of(walkers, [](const Ref<Soldier>& soldier) {
                    return soldier->StateData().m_soldierState == ESoldierState::Attack;
                });
            },
            seconds);
    }

    /// Soldiers that count towards the monster and take no further part.
    void Produce(EAlignment alignment, int count) {
        for (int i = 0; i < count; ++i) {
            Spawn(alignment, Infantry, {}).TakeDamage(1000);
        }
        RunFrames();
    }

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
    Produce(Red, 30);
    EXPECT_FALSE(Monsters().GetMonster(Red)) << "the first levels have no red monster";

    LoadField();
    Monsters().SetMonster(Red, Slime);
    const MONSTER_DATA& row = DICT_MONSTER::Para().At(Slime);
    Produce(Red, row.RED_NEED_SOLDIER - 1);
    EXPECT_FALSE(Monsters().GetMonster(Red));
    Produce(Red, 1);
    const Ref<Soldier> monster = Monsters().GetMonster(Red);
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->Alignment(), Red);
    EXPECT_EQ(monster->Object().Layer(), Layers::Index("RedSoldier"));
    EXPECT_EQ(monster->GetComponentInChildren<MeshRenderer>()->Team(), Color::FromHex(0xFF4D4D));
    EXPECT_TRUE(Hero(Red).IsInRange(monster->Position(), 20));

    Produce(Red, 5);
    EXPECT_EQ(Monsters().GetCurSoliderCount(Red), 0);
    monster->TakeDamage(row.HP);
    EXPECT_FALSE(Monsters().GetMonster(Red));
    Produce(Red, row.RED_NEED_SOLDIER);
    EXPECT_EQ(Monsters().GetMonster(Red), monster);
    EXPECT_EQ(monster->m_health.HP(), row.HP);
}

TEST_F(MonsterTest, BlueWaitsForTheCallWhichFailsWithoutAHeroOrAfterTheEnd) {
    LoadField();
    Monsters().SetMonster(Blue, Slime);
    Produce(Blue, Monsters().GetNeedSoliderCount(Blue));
    EXPECT_TRUE(Monsters().CanCreateSoldier(Blue));
    Produce(Blue, 1);
    EXPECT_FALSE(Monsters().CanCreateSoldier(Blue));
    EXPECT_FALSE(Monsters().GetMonster(Blue));
    Summon(Blue, Slime, {}).TakeDamage(1e6f);
    EXPECT_EQ(Monsters().GetCurSoliderCount(Blue), 0);

    Monsters().SetMonster(Red, Slime);
    Destroy(&Hero(Red).Object());
    RunFrames();
    Monsters().CreateMonster(Red);
    RunFrames();
    EXPECT_FALSE(Monsters().GetMonster(Red));

    Monsters().CreateMonster(Blue);
    Hub().GameOver(false);
    RunFrames(3);
    EXPECT_FALSE(Monsters().GetMonster(Blue));
}

TEST_F(MonsterTest, ASweepHitsAllEnemiesAheadOnce) {
    LoadField(RedCampAt("[5, 0, 0]"));
    Soldier& golem = Summon(Blue, Golem, {});
    Soldier& slime = Summon(Red, Slime, {2, 0, 4});
    RunFrames();
    golem.GetTransform().SetForward(Axis::Right);
    Hero(Red).GetTransform().SetPosition({1, 0, -3});
    Soldier& dying = Dummy(Red, {2, 0, -1}, 1);
    Soldier& next = Dummy(Red, {2, 0, 1}, 100);
    Soldier& behind = Dummy(Red, {-2.5f, 0, 0}, 100);
    Soldier& beyond = Dummy(Red, {1, 0, -6}, 100);
    Soldier& ally = Dummy(Blue, {2, 0, 0}, 100);

    golem.GetComponent<SoldierAttack_Range>()->CreateEffect();
    const auto lost = [](const UnitMono& unit) {
        return unit.m_health.MaxHp() - unit.m_health.HP();
    };
    const float damage = DICT_MONSTER::Para().At(Golem).ATTACK;
    EXPECT_FALSE(dying.IsAlive());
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
        EXPECT_TRUE(RunUntil([&] { return walls.HP() <= walls.MaxHp() - 2 * attack; })) << id;
    }
}

TEST_F(MonsterTest, IsNeverSummonedWhereItCannotGetOut) {
    LoadField("BlueBuildings: {children: [{name: Wall, layer: Obstacle, position: [-25, 0, 0], "
              "BoxCollider: {size: [1, 6, 40]}}]}");
    Hero(Blue).GetTransform().SetPosition({-23, 0, 0});
    Monsters().SetMonster(Blue, Slime);
    for (int i = 0; i < 20; ++i) {
        Monsters().CreateMonster(Blue);
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Monsters().GetMonster(Blue)); }));
        EXPECT_GT(Monsters().GetMonster(Blue)->Position().x, -25);
        Monsters().GetMonster(Blue)->TakeDamage(1e6f);
    }
}

TEST_F(MonsterTest, WadesThroughItsOwnRanks) {
    LoadField(RedCampAt("[12, 0, 0]"));
    for (int i = -4; i <= 4; ++i) {
        Dummy(Blue, Vec3(0, 0, i * 1.3f), 50);
    }
    Summon(Blue, Slime, {-5, 0, 0});
    const Health& walls = Building("Camp").m_health;
    EXPECT_TRUE(RunUntil([&] { return walls.HP() < walls.MaxHp(); }, 5));
    for (const Ref<Soldier>& soldier : Army(Blue)) {
        EXPECT_LT(soldier->Position().x, 3) << "nobody is carried along";
    }
}

TEST_F(MonsterTest, SoldiersGoRoundTheirOwnMonsterWhereItStandsAgainstAWall) {
    LoadField("BlueBuildings: {children: [{name: Rock, layer: Obstacle, position: [5, 0, -5], "
              "BoxCollider: {size: [10, 6, 10]}}]}");
    Dummy(Red, {12, 0, 1.5f}, 1e6f);
    Summon(Blue, Slime, {1.5f, 0, 1.3f}).Deactive();  // it stands as it does while it strikes
    std::vector<Ref<Soldier>> walkers;
    for (const float z : {-2.0f, -4.0f}) {
        walkers.emplace_back(&Spawn(Blue, Infantry, {-2, 0, z}));
    }
    playtest::StallWatch watch;
    EXPECT_TRUE(AllComeToBlows(walkers, 10, watch));
    EXPECT_EQ(watch.Stalls(), 0) << "the longest for " << watch.LongestStall() << " s";
}

TEST_F(MonsterTest, SoldiersWhoseWayTheirOwnMonsterFillsAreBarredNotStalled) {
    LoadField("BlueBuildings: {children: [{name: Near, layer: Obstacle, position: [-3, 0, -5], "
              "BoxCollider: {size: [6, 6, 10]}}, {name: Far, layer: Obstacle, position: [5.8, 0, "
              "17], BoxCollider: {size: [4.4, 6, 40]}}]}");
    Dummy(Red, {10, 0, 1}, 1e6f);  // beyond the gap between the rocks
    // It fills the gap as it does while it strikes; there is room beside it only on either end.
    Summon(Blue, Slime, {1.8f, 0, -2.5f}).Deactive();
    Soldier& walker = Spawn(Blue, Infantry, {-4, 0, 1.5f});
    playtest::StallWatch watch;
    EXPECT_FALSE(RunUntil(
        [&] {
            watch.Step();
            return false;
        },
        8));
    EXPECT_GT(walker.Position().z, -2.5f) << "it stands pressed against the monster";
    EXPECT_EQ(walker.StateData().m_soldierState, ESoldierState::Move);
    EXPECT_EQ(watch.Stalls(), 0) << "the longest for " << watch.LongestStall() << " s";
}

TEST_F(MonsterTest, SoldiersGoRoundTheirOwnMonsterOnTheSideWhereTheyFit) {
    // The soldier meets the monster nearer the side where the gap between the monster and a
    // building or a fence is too narrow for it; the other side is open.
    struct Case {
        std::string obstacle;
        int monster;
        Vec3 monsterAt, enemyAt, start;
    };
    const std::string tower = "{name: Tower, layer: Obstacle, position: [4, 0, 3.8], BoxCollider: "
                              "{center: [0, 2, 0], size: [2.4, 4, 2.4]}}";
    const std::string fence = "{name: Fence, layer: Obstacle, position: [6, 0, -7], BoxCollider: "
                              "{center: [0, 1, 0], size: [0.5, 2, 5.4]}}";
    const Vec3 golemAt(2, 0, 0.6f);
    const auto behind = [&](float degrees) {
        const float angle = degrees * DegreesToRadians;
        return golemAt + Vec3(std::cos(angle), 0, std::sin(angle)) * 2.4f;
    };
    const std::vector<Case> cases{
        {tower, Golem, golemAt, {-0.3f, 0, -1.1f}, behind(55)},
        {tower, Golem, golemAt, {-0.3f, 0, -1.1f}, behind(60)},
        {fence, Boar, {4.8f, 0, -7.9f}, {5.1f, 0, -3.7f}, {4.8f, 0, -10.5f}},
        {fence, Boar, {4.8f, 0, -7.9f}, {5.1f, 0, -3.7f}, {6, 0, -10}},
    };
    for (const Case& test : cases) {
        LoadField("BlueBuildings: {children: [" + test.obstacle + "]}");
        Dummy(Red, test.enemyAt, 1e6f);
        Summon(Blue, test.monster, test.monsterAt).Deactive();  // as it stands while it strikes
        const Ref<Soldier> walker(&Spawn(Blue, Infantry, test.start));
        playtest::StallWatch watch;
        EXPECT_TRUE(AllComeToBlows({walker}, 4, watch))
            << test.obstacle << " from " << test.start.x << ", " << test.start.z;
        EXPECT_EQ(watch.Stalls(), 0);
    }
}

TEST_F(MonsterTest, SoldiersThatTheirOwnMonsterPressesAgainstTheCornerOfARockGoOnPastIt) {
    // The monster's push holds the soldier a hair short of the corner that its way turns at.
    for (const Vec3& start :
         {Vec3(20.2f, 0, -13.4f), Vec3(20.2f, 0, -12.8f), Vec3(19.8f, 0, -12)}) {
        LoadField("BlueBuildings: {children: [{name: Rock, layer: Obstacle, position: [21, 0, "
                  "-14.8], CapsuleCollider: {center: [0, 1.5, 0], radius: 1.1, height: 5.2}}]}");
        Dummy(Red, {25.5f, 0, -12.6f}, 1e6f);
        Summon(Blue, Slime, {19.6f, 0, -11.2f}).Deactive();  // as it stands while it strikes
        const Ref<Soldier> walker(&Spawn(Blue, Infantry, start));
        playtest::StallWatch watch;
        EXPECT_TRUE(AllComeToBlows({walker}, 4, watch)) << start.x << ", " << start.z;
        EXPECT_EQ(watch.Stalls(), 0);
    }
}

TEST_F(MonsterTest, SoldiersSqueezePastTheirOwnMonsterBesideTheEndOfAWall) {
    // The monster stands by the end of a wall, where there is room round it only for one that
    // comes close to it. In the first cases it stands in the soldier's way out of the gap between
    // the wall and a column, in the last ones in its way into the gap.
    struct Case {
        Vec3 monsterAt, enemyAt, start;
    };
    const std::vector<Case> cases{
        {{8, 0, 6}, {13, 0, 5}, {6.1f, 0, 5.5f}},
        {{8, 0, 6}, {13, 0, 5}, {1, 0, 4.5f}},
        {{5.9f, 0, 8.2f}, {4.2f, 0, 3.8f}, {4.5f, 0, 10.5f}},
        {{5.9f, 0, 8.2f}, {4.2f, 0, 3.8f}, {6, 0, 11}},
    };
    for (const Case& test : cases) {
        LoadField("BlueBuildings: {children: [{name: Wall, layer: Obstacle, position: [2.5, 0, 7], "
                  "BoxCollider: {center: [0, 1, 0], size: [5.5, 2, 1.6]}}, {name: Column, layer: "
                  "Obstacle, position: [6.8, 0, 4], CapsuleCollider: {center: [0, 1.5, 0], radius: "
                  "1, height: 5}}, {name: Column, layer: Obstacle, position: [7, 0, 12], "
                  "CapsuleCollider: {center: [0, 1.5, 0], radius: 1, height: 5}}]}");
        Dummy(Red, test.enemyAt, 1e6f);
        Summon(Blue, Slime, test.monsterAt).Deactive();  // as it stands while it strikes
        const Ref<Soldier> walker(&Spawn(Blue, Infantry, test.start));
        playtest::StallWatch watch;
        EXPECT_TRUE(AllComeToBlows({walker}, 6, watch)) << test.start.x << ", " << test.start.z;
        EXPECT_EQ(watch.Stalls(), 0);
    }
}

TEST_F(MonsterTest, SoldiersGoRoundTheirOwnMonsterBetweenTheEndOfAWallAndTheTowerTheyAreAfter) {
    // The way turns round the end of the wall and runs on through the monster, which stands
    // against the wall's far face, and past the tower to its far side; the camps shape the mesh so
    // that it does. Beyond the monster the tower stands close, and the soldier squeezes by.
    for (const Vec3& start : {Vec3(7.7f, 0, 0.3f), Vec3(4, 0, 0.6f), Vec3(6, 0, 3)}) {
        LoadField("BlueBuildings: {children: [{name: Wall, layer: Obstacle, position: [7, 0, "
                  "-8.5], BoxCollider: {center: [0, 1, 0], size: [1.6, 2, 16.5]}}]}, "
                  "RedBuildings: {children: [{template: Towers/Red, position: [12, 0, -4.5]}, "
                  "{template: Camps/RedMage, position: [14.5, 0, -11.5]}]}, NeutralBuildings: "
                  "{children: [{template: Camps/NeutralInfantry, position: [-3, 0, -13]}]}");
        Summon(Blue, Slime, {8.8f, 0, -1.6f}).Deactive();  // as it stands while it strikes
        const Ref<Soldier> walker(&Spawn(Blue, Infantry, start));
        playtest::StallWatch watch;
        EXPECT_TRUE(AllComeToBlows({walker}, 6, watch)) << start.x << ", " << start.z;
        EXPECT_EQ(watch.Stalls(), 0);
    }
}

TEST_F(MonsterTest, OneFightShowsEveryKindOfUnitAtWork) {
    LoadField(
        "RedBuildings: {children: [{template: Towers/Red, name: Tower, position: [4, 0, 8]}]}");
    Begin();
    Summon(Blue, Golem, {-8, 0, -8});
    Summon(Red, Slime, {8, 0, -8});
    for (int i = 0; i < 12; ++i) {
        const auto type = static_cast<ESoldierType>(1 + i % 3);
        Spawn(Blue, type, Vec3(-12, 0, i * 1.5f - 6));
        Spawn(Red, type, Vec3(12, 0, i * 1.5f - 6));
    }

    std::set<std::string> heard;
    const auto listener = std::make_unique<Tracked>();
    Audio::Started().Add(listener.get(),
                         [&](const AudioClip& clip, float) { heard.insert(clip.Name()); });
    std::set<std::string> seen;
    const auto watch = [&] {
        for (const Ref<SoldierAttack>& attack : Scenes::FindComponents<SoldierAttack>()) {
            const UnitMono& unit = *attack->GetComponentInParents<UnitMono>();
            const auto* soldier = dynamic_cast<const Soldier*>(&unit);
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
    EXPECT_EQ(seen, (std::set<std::string>{"Arrow", "BlueArcher", "BlueInfantry", "BlueMagician",
                                           "BlueMonster", "RedArcher", "RedInfantry", "RedMagician",
                                           "RedMonster", "RedTower", "Skill"}));

    Hub().GameOver(false);
    for (const char* sound :
         {"Sword", "Bow", "ArrowHit", "Fireball", "MonsterAttack", "SoldierDeath", "Lose"}) {
        EXPECT_TRUE(heard.contains(sound)) << sound;
    }
}

}  // namespace
}  // namespace dralm
