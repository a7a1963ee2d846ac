/*
 * Builds the shop catalogue from the two shop tables and answers lookups by type, parent and id.
 * The type rows go in first; then each shop row becomes an entry of the class that its type calls
 * for and is filed under its parent id. The types own the entries, and the lookups hand out plain
 * pointers to them. Init has to follow the loading of the save, because entries look up the
 * player's data while they are built. Before it, lookups come back null or empty.
 */
#include "progress/shop/ShopDataHelper.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "frame/log/Debugger.h"
#include "progress/player/ObjPlayer.h"
#include "tables/Tables.h"

namespace dralm {
namespace {

struct Catalogue {
    OrderedMap<int, ShopTypeData> m_shopTypeDict;
    // Tells Init that its work is done, and ObjSoldierMage that skill entries can be found.
    bool m_isBuilt = false;
};

PerRun<Catalogue> g_catalogue;

// The first match wins. idOf picks the id to compare: the entry's own or that of the thing it
// sells.
UIShopItemData* FindEntry(const std::vector<UIShopItemData*>& items, int id,
                          int (UIShopItemData::*idOf)() const) {
    const auto found = std::ranges::find(items, id, idOf);
    return found == items.end() ? nullptr : *found;
}

/// Null when the thing on sale is not in its table. An entry may well sell nothing.
template <class Entry, class Holder> std::unique_ptr<UIShopItemData> Create(const SHOP_DATA& row) {
    // Item 0 passes without a table lookup, so the entry's constructor must cope with finding no
    // data for it.
    const bool isKnown = row.SHOP_ITEM == 0 || Holder::Para().Contains(row.SHOP_ITEM);
    return isKnown ? std::make_unique<Entry>(row) : nullptr;
}

std::unique_ptr<UIShopItemData> CreateShopItemData(const SHOP_DATA& row) {
    switch (static_cast<EShopType>(row.TYPE)) {
    case EShopType::Role:
        return Create<UIRoleShopItemData, DICT_ROLE>(row);
    case EShopType::Soldier_Infantry:
    case EShopType::Soldier_Archer:
    case EShopType::Soldier_Mage:
        return Create<UISoldierShopItemData, DICT_SOLDIERS>(row);
    case EShopType::Monster_N:
    case EShopType::Monster_R:
        return Create<UIMonsterShopItemData, DICT_MONSTER>(row);
    // These share the monster table with N and R, but open by login day instead of by chips.
    case EShopType::Monster_SR:
        return Create<UIRareMonsterShopItemData, DICT_MONSTER>(row);
    case EShopType::Skill:
        return Create<UISkillShopItemData, DICT_SKILLS>(row);
    // Null here makes LoadShopDatas log the row and skip it, just as for an unknown item.
    default:
        return nullptr;
    }
}

void LoadShopDatas() {
    // All types must be in place before the shop rows are read, since a row whose type is not
    // found is dropped.
    for (const auto& [id, row] : DICT_SHOP_TYPE::Para()) {
        g_catalogue->m_shopTypeDict[row.ID] = ShopTypeData(row);
    }
    for (const auto& [id, row] : DICT_SHOP::Para()) {
        ShopTypeData* type = g_catalogue->m_shopTypeDict.Find(row.TYPE);
        if (!type) {
            Debugger::LogError("[pruv] ShopDataHelper Shop Item :{0} Type: {1} Is Not Exist!",
                               row.ID, row.TYPE);
        } else if (std::unique_ptr<UIShopItemData> item = CreateShopItemData(row)) {
            type->AddShopItemData(std::move(item));
        } else {
            Debugger::LogError("[ShopDataHelper] Shop item {0} is skipped: type {1} has no {2}",
                               row.ID, row.TYPE, row.SHOP_ITEM);
        }
    }
}

}  // namespace

ShopTypeData::ShopTypeData(const SHOP_TYPE_DATA& row)
    : m_shopTypeID(row.ID), m_typeExcelData(&row) {}

void ShopTypeData::AddShopItemData(std::unique_ptr<UIShopItemData> item) {
    // The plain pointer is taken before the move below empties item. It stays good when m_owned
    // grows, as only the unique_ptr moves, not the entry.
    m_shopItems[item->RequireShopID()].push_back(item.get());
    m_owned.push_back(std::move(item));
}

std::vector<UIShopItemData*> ShopTypeData::GetShopItemDatas(int parentID) const {
    if (const auto* items = m_shopItems.Find(parentID)) {
        return *items;
    }
    // No entry has this parent, so the groups of all parents are joined. With entries only under 5
    // and 7, asking for 0 returns both groups.
    std::vector<UIShopItemData*> all;
    for (const auto& [parent, items] : m_shopItems) {
        all.insert(all.end(), items.begin(), items.end());
    }
    return all;
}

// An unknown parent widens the search to the whole type, through the fallback of GetShopItemDatas.
UIShopItemData* ShopTypeData::GetShopItemData(int shopID, int parentID) const {
    return FindEntry(GetShopItemDatas(parentID), shopID, &UIShopItemData::ShopID);
}

UIShopItemData* ShopTypeData::GetShopItemDataWithItemID(int itemID, int parentID) const {
    const auto* items = m_shopItems.Find(parentID);
    return items ? FindEntry(*items, itemID, &UIShopItemData::ShopItemID) : nullptr;
}

namespace ShopDataHelper {

void Init() {
    if (IsBuilt()) {
        return;
    }
    LoadShopDatas();
    // Has to be set before GiveOwedSkills below, which returns at once while IsBuilt is false.
    g_catalogue->m_isBuilt = true;

    ObjPlayer& player = Player();
    player.m_monsterMgr.SortLockingMonsters();
    player.m_monsterMgr.SetCanUnlockRareMonster();
    player.m_roleMgr.SortLockingRoles();
    player.m_soldierMgr.m_magician.GiveOwedSkills();
}

bool IsBuilt() {
    return g_catalogue->m_isBuilt;
}

ShopTypeData* GetShopTypeData(EShopType type) {
    return g_catalogue->m_shopTypeDict.Find(static_cast<int>(type));
}

std::vector<UIShopItemData*> GetShopItems(EShopType type, int parentID) {
    const ShopTypeData* data = GetShopTypeData(type);
    return data ? data->GetShopItemDatas(parentID) : std::vector<UIShopItemData*>();
}

std::vector<UIShopItemData*> GetShopItemsOfTypes(std::initializer_list<EShopType> types) {
    std::vector<UIShopItemData*> items;
    for (const EShopType type : types) {
        // A type with nothing under parent 0 adds all its entries.
        std::ranges::copy(GetShopItems(type), std::back_inserter(items));
    }
    return items;
}

UIShopItemData* GetShopItemDataWithItemID(EShopType type, int itemID, int parentID) {
    const ShopTypeData* data = GetShopTypeData(type);
    return data ? data->GetShopItemDataWithItemID(itemID, parentID) : nullptr;
}

UIShopItemData* GetShopItemDataWithShopID(EShopType type, int shopID, int parentID) {
    const ShopTypeData* data = GetShopTypeData(type);
    return data ? data->GetShopItemData(shopID, parentID) : nullptr;
}

}  // namespace ShopDataHelper
}  // namespace dralm
