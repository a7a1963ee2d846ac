#pragma once

#include "progress/soldiers/ObjSoldier.h"

namespace dralm {

struct Storage_SoldierManager;

class ObjSoldierManager {
public:
    void LoadData(const Storage_SoldierManager& storage);
    /// Unlocks the types that the player has from the start.
    void OnEnterGame();
    void CheckSoldierCanUnlock(int levelID);

    /// Null for monsters.
    ObjSoldier* FindSoldier(ESoldierType type);

    // These also give a type that has no model its first one.
    void UpgradeSoldierInfantry();
    void UpgradeSoldierArcher();
    void UpgradeSoldierMage();

    ObjSoldierInfantry m_infantry;
    ObjSoldierArcher m_archer;
    ObjSoldierMage m_magician;
};

}  // namespace dralm
