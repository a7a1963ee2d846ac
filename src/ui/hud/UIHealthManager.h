#pragma once

#include <map>

#include "ui/hud/UIHealth.h"

namespace dralm {

class BuildingBase;
class Character;
class Soldier;

/// Gives life bars to the heroes, the buildings of both camps and the red monster. Soldiers have
/// none, so its cost does not grow with the armies.
class UIHealthManager final : public Component {
public:
    void Describe(Fields& fields) override;

    void AddCharacterHP(Ref<Character> character);
    void AddBuildingHP(Ref<BuildingBase> building);
    void AddMonsterHP(Ref<Soldier> monster);
    Ref<UIHealth> CreateUIHealth(Ref<Transform> target, Ref<UnitMono> health);

private:
    using Bars = std::map<std::uint64_t, Ref<UIHealth>>;  // by the unit's id

    void OnCreate() override;
    void OnDestroy() override;

    void OnClickStartGame();
    void OnGameStart() { SetBarsActive(true); }
    void OnGameOver() { SetBarsActive(false); }
    void OnCharacterReborn(Ref<Character> character);
    void OnMonsterCreate(Ref<Soldier> monster);

    void AddBar(Bars& bars, Ref<UnitMono> unit);
    /// Those of heroes and buildings; a monster's stays until it dies.
    void SetBarsActive(bool active);

    Ref<Rect> m_root;
    Ref<Canvas> m_uiCamera;
    Ref<UIHealth> m_prefab;
    Bars m_characterHP;
    Bars m_buildlingHP;
    Bars m_monsterHP;
};

}  // namespace dralm
