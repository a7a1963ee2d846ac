#pragma once

#include <string>

#include "engine/core/Enum.h"

namespace dralm {

struct Storage_ItemData;

DRALM_ENUM(EItemType, Resource = 2010100, Special = 2010200, Role = 5010000, Soldier = 5020100,
           Skill = 5030100, Monster = 5040100);

/// The two currencies.
DRALM_ENUM(EItemId, Gold = 2010101, MonsterChips = 2010201);

/// An amount of one item: a bag entry, a price or a reward. Every change rounds the count down.
class ObjItem {
public:
    ObjItem() = default;
    ObjItem(int itemID, double count);
    ObjItem(EItemId itemID, double count) : ObjItem(static_cast<int>(itemID), count) {}

    const std::string& Name() const { return m_name; }
    int ItemID() const { return m_itemID; }
    double Count() const { return m_count; }
    EItemType Type() const { return m_type; }

    void AddCount(double addCount);
    /// False, and no change, when there is not enough.
    bool ReduceItem(double reduceCount);

    void LoadData(const Storage_ItemData& storage);
    /// Takes the name and the kind from the first table that knows the id.
    void LoadItemData();

    std::string ToString() const;

    bool m_isNew = false;

private:
    std::string m_name;
    int m_itemID = 0;
    double m_count = 0;
    EItemType m_type{};
};

}  // namespace dralm
