#pragma once

#include "battle/skills/SkillManager.h"
#include "battle/units/UnitMono.h"
#include "frame/root/Singleton.h"

namespace dralm {

class BuildingController;
class Character;
class CharacterManager;
class MonsterManager;
class PlayerCamera;
class Soldier;

/// The hub of one level: it knows the level's managers, starts and ends the battle, and publishes
/// what happens in it. It must stand before the hero manager in its scene.
class DralmGameControl : public MonoSingleton<DralmGameControl> {
public:
    using DralmGameEvent = Event<>;
    using DralmGameCharacterEvent = Event<Ref<Character>>;
    using DralmGameBuildingEvent = Event<EAlignment>;
    using DralmGameSoldierEvent = Event<EAlignment>;
    using DralmGameSkillEvent = Event<Ref<IUnit>, Ref<IUnit>>;  // the caster, then the target

    void GameStart();
    /// Only the first call of a level counts.
    void GameOver(bool isWin);
    bool IsGameOver() const { return m_isGameOver; }

    void ChangeCharacter(Ref<Character> character);
    void CharacterDeath(Ref<Character> character);
    void CharacterReborn(Ref<Character> character);
    void BuildingDamaged(EAlignment alignment, float damage);
    void CollectStone(Ref<Character> character, int stoneCount);
    void CreateSoldier(EAlignment alignment);
    void CreateSkillEffect(int skillID, Ref<IUnit> owner, Ref<IUnit> target);

    /// The camp's hero, alive or not.
    Ref<Character> GetCharacter(EAlignment alignment) const;
    Ref<Soldier> GetMonster(EAlignment alignment) const;

    Ref<PlayerCamera> m_cameraMgr;
    Ref<CharacterManager> m_characterMgr;
    Ref<BuildingController> m_buildingCtrl;
    Ref<MonsterManager> m_monsterMgr;
    SkillManager m_skillMgr;

    DralmGameEvent OnGameStart;
    DralmGameEvent OnGameWin;
    DralmGameEvent OnGameLose;
    DralmGameCharacterEvent OnCharacterChange;
    DralmGameCharacterEvent OnCharacterDeath;
    DralmGameCharacterEvent OnCharacterReborn;
    DralmGameBuildingEvent OnBuildingDamaged;
    DralmGameSoldierEvent OnSoldierCreated;
    Event<Ref<Character>, int> OnStoneCollected;

private:
    void OnAwaked() override;

    bool m_isGameOver = false;
};

}  // namespace dralm
