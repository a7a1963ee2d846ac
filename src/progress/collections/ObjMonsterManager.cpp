/*
 * Keeps one entry per row of the monster table, the monster in use, and the queue of shop items
 * still to be reached. LoadData fills the entries and restores the selection. SortLockingMonsters
 * then builds the queue from the shop, and OnUnlockMonster takes items out of it. The SR monster
 * of the day goes another way: one call stores it and another hands it over.
 */
#include "progress/collections/ObjMonsterManager.h"

#include <algorithm>
#include <utility>

#include "frame/log/Debugger.h"
#include "progress/player/ObjPlayer.h"
#include "progress/save/SaveRecords.h"
#include "progress/shop/ShopDataHelper.h"
#include "tables/ExcelConstantHelper.h"
#include "tables/records/UnitTables.h"

namespace dralm {

ObjMonster::ObjMonster(const MONSTER_DATA& row) : m_excelData(&row), m_monsterID(row.ID) {}

ObjMonster::ObjMonster(const Storage_Monster& storage)
    : m_excelData(DICT_MONSTER::Para().Find(storage.m_monsterID)), m_monsterID(storage.m_monsterID),
      m_isUsing(storage.m_using) {}

// Without a table row the type is 0, which equals none of the named values.
EMonsterType ObjMonster::MonsterType() const {
    return static_cast<EMonsterType>(m_excelData ? m_excelData->TYPE : 0);
}

void ObjMonsterManager::LoadData(const Storage_MonsterManager& storage) {
    for (const auto& [id, row] : DICT_MONSTER::Para()) {
        m_monsters.Add(id, ObjMonster(row));
    }
    // Has to follow the loop, since the id is looked up among the entries just added.
    SetMonsterUsing(storage.m_usingMonsterID);
    m_canUnlockMonster = storage.m_canUnlock;
}

void ObjMonsterManager::OnLevelCompleted(int levelID) {
    if (!m_canUnlockMonster &&
        levelID == ExcelConstantHelper::GetIntData(EExcelConstantID::MONSTER_UNLOCK_LEVEL)) {
        m_canUnlockMonster = true;
        Debugger::Log("[pruv] 开始可以解锁神兽！关卡：{0}", levelID);
    }
}

void ObjMonsterManager::SetMonsterUsing(int monsterID) {
    // The old monster is released first. In the reverse order, choosing the one already in use
    // would leave it marked as unused.
    if (m_usingMonster) {
        m_usingMonster->SetNotUse();
    }
    m_usingMonster = GetMonsterData(monsterID);
    if (m_usingMonster) {
        m_usingMonster->SetToUse();
    }
}

void ObjMonsterManager::SortLockingMonsters() {
    std::vector<UIShopItemData*> items =
        ShopDataHelper::GetShopItemsOfTypes({EShopType::Monster_N, EShopType::Monster_R});
    // Stable, so items of equal price keep the order in which the shop lists them. With prices 10,
    // 30 and 60 and the first two reached, the last unlocked item is the one at 30 and the queue
    // starts with 60.
    std::ranges::stable_sort(items, {}, [](UIShopItemData* item) { return item->Price().Count(); });
    m_lockingItems.clear();
    for (UIShopItemData* item : items) {
        if (item->IsUnlocked() || item->CanUnlock()) {
            m_lastUnlockedItem = item;
        } else {
            m_lockingItems.push_back(item);
        }
    }
}

UIShopItemData* ObjMonsterManager::GetNextUnlockMonster() const {
    return m_lockingItems.empty() ? nullptr : m_lockingItems.front();
}

void ObjMonsterManager::OnUnlockMonster(int monsterID) {
    const auto found = std::ranges::find(m_lockingItems, monsterID, &UIShopItemData::ShopItemID);
    if (found != m_lockingItems.end()) {
        // Read before the erase, which invalidates the iterator.
        m_lastUnlockedItem = *found;
        m_lockingItems.erase(found);
    }
}

void ObjMonsterManager::SetCanUnlockRareMonster() {
    const ObjTime& time = Player().m_time;
    if (time.EnterGameType() != EEnterGameType::Morrow) {
        return;
    }
    for (UIShopItemData* item : ShopDataHelper::GetShopItems(EShopType::Monster_SR)) {
        // A cast to a reference throws std::bad_cast on a mismatch, so the items of this shop type
        // have to be UIRareMonsterShopItemData.
        auto& rare = dynamic_cast<UIRareMonsterShopItemData&>(*item);
        // The day must match exactly: an item for day 3 is not picked on day 4.
        if (!rare.IsUnlocked() && rare.UnlockDay() == time.TotalLoginDays()) {
            m_canUnlockRareMonsterItem = &rare;
            return;
        }
    }
}

bool ObjMonsterManager::HasCanUnlockRareMonster(UIRareMonsterShopItemData*& item) {
    item = std::exchange(m_canUnlockRareMonsterItem, nullptr);
    return item != nullptr;
}

}  // namespace dralm
