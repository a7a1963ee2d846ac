#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"

namespace dralm {

struct MONSTER_DATA;
struct Storage_Monster;
struct Storage_MonsterManager;
class UIMonsterShopItemData;
class UIRareMonsterShopItemData;
class UIShopItemData;

DRALM_ENUM(EMonsterType, N = 1, R = 2, SR = 3);

/// What an award of chips did. The counts are measured from the price of the last monster reached.
struct UnlockMonsterResult {
    bool m_hasNewMonster = false;
    UIMonsterShopItemData* m_monsterShopItem = nullptr;  // the monster that the chips count towards
    int m_preChipCount = 0;
    int m_curChipCount = 0;
    int m_targetChopCount = 0;
};

class ObjMonster {
public:
    explicit ObjMonster(const MONSTER_DATA& row);
    explicit ObjMonster(const Storage_Monster& storage);

    int MonsterID() const { return m_monsterID; }
    EMonsterType MonsterType() const;
    bool IsUsing() const { return m_isUsing; }
    void SetToUse() { m_isUsing = true; }
    void SetNotUse() { m_isUsing = false; }

    const MONSTER_DATA* m_excelData = nullptr;

private:
    int m_monsterID = 0;
    bool m_isUsing = false;
};

/// The guardian monsters, which is in use, and which comes next. Chips are never spent: the price
/// of an N or R monster is the total that unlocks it. SR monsters come with login days.
class ObjMonsterManager {
public:
    void LoadData(const Storage_MonsterManager& storage);
    void OnLevelCompleted(int levelID);
    /// Whether wins award chips yet.
    bool CanUnlockMonster() const { return m_canUnlockMonster; }
    void SetCanUnlockMonster(bool canUnlock) { m_canUnlockMonster = canUnlock; }

    ObjMonster* GetMonsterData(int monsterID) { return m_monsters.Find(monsterID); }
    int UsingMonsterID() const { return m_usingMonster ? m_usingMonster->MonsterID() : 0; }
    /// An unknown id leaves no monster in use.
    void SetMonsterUsing(int monsterID);

    /// Splits the N and R monsters into reached and still to come. Needs the shop catalogue.
    void SortLockingMonsters();
    UIShopItemData* GetNextUnlockMonster() const;
    std::vector<UIShopItemData*> GetNextUnlockMonsters() const { return m_lockingItems; }
    UIShopItemData* GetLastUnlockedMonsterItem() const { return m_lastUnlockedItem; }
    void OnUnlockMonster(int monsterID);

    /// On the first start of a day, picks the SR monster of that login day.
    void SetCanUnlockRareMonster();
    /// Hands the day's SR monster out, once.
    bool HasCanUnlockRareMonster(UIRareMonsterShopItemData*& item);

    OrderedMap<int, ObjMonster> m_monsters;
    ObjMonster* m_usingMonster = nullptr;
    std::vector<UIShopItemData*> m_lockingItems;  // cheapest first
    UIShopItemData* m_lastUnlockedItem = nullptr;
    UIRareMonsterShopItemData* m_canUnlockRareMonsterItem = nullptr;

private:
    bool m_canUnlockMonster = false;
};

}  // namespace dralm
