#pragma once

#include "battle/buildings/BuildingBase.h"
#include "battle/heroes/Character.h"
#include "battle/hub/DralmGameControl.h"
#include "support/GameTest.h"

namespace dralm {

/// The real game inside a level, with the battle started by the test instead of the countdown.
class BattleTest : public GameTest {
protected:
    static constexpr int LevelID(int number) { return 3010100 + number; }

    /// Boots if need be, and loads the level of that number.
    void LoadLevel(int number);
    /// Loads an empty meadow as the first level. `placements` are entries of the level's
    /// `override`: "RedBuildings: {children: [...]}".
    void LoadArena(const std::string& placements = "");
    void Begin();
    /// Gives the player every soldier type.
    void UnlockSoldiers();

    static DralmGameControl& Hub() { return *DralmGameControl::Instance(); }
    static Character& Hero(EAlignment alignment) { return *Hub().GetCharacter(alignment); }
    static BuildingBase& Building(std::string_view name) {
        return *Object(name).GetComponent<BuildingBase>();
    }

    void BootOnce();
};

}  // namespace dralm
