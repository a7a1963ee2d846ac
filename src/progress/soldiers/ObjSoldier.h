// The player's three soldier types: how far each is upgraded, and which model it wears.
#pragma once

#include "progress/player/IObjUpgrade.h"
#include "progress/soldiers/ESoldierType.h"

namespace dralm {

struct SOLDIERS_DATA;
struct Storage_Soldier;
struct UpgradeRow;

/// A type is locked until its first upgrade, which a level's win gives. While locked, its level,
/// life and attack are 0.
class ObjSoldier : public IObjUpgrade {
public:
    void LoadData(const Storage_Soldier& storage);

    ESoldierType SoldierType() const { return m_soldierType; }
    bool IsUnlocked() const { return LevelID() != 0; }
    /// The id of the level whose win unlocks the type.
    int TypeUnlockInLevel() const { return m_typeUnlockInLevel; }

    int LevelID() const final;
    int CurLevel() const final;
    float HP() const;
    float Attack() const;
    double UpgradePrice() const final { return m_upgradePrice; }
    bool CanUpgrade() const final { return m_nextExcelData != nullptr; }
    void Upgrade() override;
    /// A row of this type's upgrade table.
    const UpgradeRow* FindUpgradeRow(int id) const;

    /// The model in use; 0 for none.
    int SoldierID() const { return m_soldierID; }
    void SetSoldierID(int soldierID);
    /// Gives and selects the model that belongs to the current upgrade row.
    void SetDefaultSoldierID();

    bool m_isNewUnlocked = false;  // by the last win; the upgrade station celebrates and clears it
    const SOLDIERS_DATA* m_soldierExcelData = nullptr;
    const UpgradeRow* m_excelData = nullptr;
    const UpgradeRow* m_nextExcelData = nullptr;

protected:
    explicit ObjSoldier(ESoldierType type) : m_soldierType(type) {}

private:
    void GetNextLevelData();

    ESoldierType m_soldierType;
    double m_upgradePrice = 0;
    int m_typeUnlockInLevel = 0;
    int m_soldierID = 0;
};

class ObjSoldierInfantry final : public ObjSoldier {
public:
    ObjSoldierInfantry() : ObjSoldier(ESoldierType::Infantry) {}
};

class ObjSoldierArcher final : public ObjSoldier {
public:
    ObjSoldierArcher() : ObjSoldier(ESoldierType::Archer) {}
};

/// Mages bring their first skills with them.
class ObjSoldierMage final : public ObjSoldier {
public:
    ObjSoldierMage() : ObjSoldier(ESoldierType::Magician) {}

    void Upgrade() override;
    /// The skills come through the shop catalogue, so a mage that is unlocked while the save loads
    /// is owed them until the catalogue exists.
    void GiveOwedSkills();

private:
    bool m_isOwedSkills = false;
};

}  // namespace dralm
