#pragma once

#include "battle/soldiers/Soldier.h"
#include "frame/events/GameEvent.h"

namespace dralm {

class ParticleSystem;
struct MONSTER_DATA;

/// One camp's guardian monster and the count of soldiers that leads up to it.
struct MonsterAlingementData {
    MonsterAlingementData() = default;
    explicit MonsterAlingementData(EAlignment alignment);

    /// True only at the very count that is needed, not above it.
    bool CanCreateMonster() const;
    void OnCreateSoldier();
    void OnCreateMonster();

    EAlignment m_alignment = EAlignment::Neutral;
    int m_layer = 0;
    int m_needSoldierCount = 10;
    int m_curSoldierCount = 0;
    Ref<Soldier> m_monsterPrefab;
    Ref<Soldier> m_monsterInstance;  // kept after its death, for the next summon
    bool m_hasMonsterCreated = false;
    float m_monsterHP = 0;
    float m_monsterAttack = 0;
    const MONSTER_DATA* m_monsterExcelData = nullptr;
};

/// Summons each camp's guardian monster once the camp has made enough soldiers: the red one by
/// itself, the blue one when the player calls it.
class MonsterManager final : public Component {
public:
    void Describe(Fields& fields) override;

    bool CanCreateSoldier(EAlignment alignment) const;
    int GetNeedSoliderCount(EAlignment alignment) const;
    int GetCurSoliderCount(EAlignment alignment) const;

    /// The monster arrives near the camp's hero, at the end of the frame or later.
    void CreateMonster(EAlignment alignment);
    /// Empty unless it is on the field and alive.
    Ref<Soldier> GetMonster(EAlignment alignment) const;
    void SetMonster(EAlignment alignment, int monsterID);
    /// Gives the blue camp the monster that the player has in use.
    void InitBlueMonster();

    Event<Ref<Soldier>> m_onMonsterCreate;
    Event<Ref<Soldier>> m_onMonsterDeath;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void InitRedMonster();
    EventMap GetEventMap();
    bool OnHideMonsterShop(const EventPtr& event);
    void OnSoldierCreated(EAlignment alignment);
    void OnGameWin();
    void OnGameLose();
    void EndBattle(MonsterAlingementData& winner, MonsterAlingementData& loser);

    Routine CreateMonsterInRandomPos(EAlignment alignment, Ref<Transform> birthPoint);
    Ref<Soldier> MakeMonsterObject(const MonsterAlingementData& data, const Vec3& position);
    void CreateMonster(MonsterAlingementData& data, const Vec3& position, const Vec3& forward);
    void PlayShowEffect(Soldier& monster);
    Routine DelayRecycleEffect(Ref<ParticleSystem> effect);
    void MonsterDeath(Ref<Soldier> monster);

    /// Null for a camp that has no monster.
    MonsterAlingementData* DataOf(EAlignment alignment);
    const MonsterAlingementData* DataOf(EAlignment alignment) const;

    MonsterAlingementData m_blueMonster;
    MonsterAlingementData m_redMonster;
    Ref<ParticleSystem> m_monsterShowEffect;
    Color m_blueColor;  // one template serves both camps, so a monster is painted when it is made
    Color m_redColor;
};

}  // namespace dralm
