/*
 * Keeps an item's id and count, and looks up its name and kind in the tables whenever the id is
 * set by a constructor or from a save.
 */
#include "progress/items/ObjItem.h"

#include <cmath>

#include "engine/core/Format.h"
#include "progress/save/SaveRecords.h"
#include "tables/Tables.h"

namespace dralm {

ObjItem::ObjItem(int itemID, double count) : m_itemID(itemID), m_count(std::floor(count)) {
    LoadItemData();
}

void ObjItem::AddCount(double addCount) {
    // Fractions do not add up over calls: adding 0.5 twice to 2 leaves 2.
    m_count = std::floor(m_count + addCount);
}

bool ObjItem::ReduceItem(double reduceCount) {
    // The amount is rounded down before the comparison, so 5 items can pay 5.9: 5 are taken and 0
    // remain.
    const double whole = std::floor(reduceCount);
    if (m_count < whole) {
        return false;
    }
    m_count -= whole;
    return true;
}

void ObjItem::LoadData(const Storage_ItemData& storage) {
    m_itemID = storage.m_id;
    m_count = storage.m_count;
    LoadItemData();
}

void ObjItem::LoadItemData() {
    const auto take = [this](const std::string& name, EItemType type) {
        m_name = name;
        m_type = type;
    };
    // The tables are tried in this order, so an id in two of them takes the earlier one. An id in
    // none leaves the name and kind as they were.
    if (const ITEMS_DATA* item = DICT_ITEMS::Para().Find(m_itemID)) {
        take(item->NAME, static_cast<EItemType>(item->TYPE));
    } else if (const ROLE_DATA* role = DICT_ROLE::Para().Find(m_itemID)) {
        take(role->NAME, EItemType::Role);
    } else if (const SOLDIERS_DATA* soldier = DICT_SOLDIERS::Para().Find(m_itemID)) {
        take(soldier->NAME, EItemType::Soldier);
    } else if (const SKILLS_DATA* skill = DICT_SKILLS::Para().Find(m_itemID)) {
        take(skill->NAME, EItemType::Skill);
    } else if (const MONSTER_DATA* monster = DICT_MONSTER::Para().Find(m_itemID)) {
        take(monster->NAME, EItemType::Monster);
    }
}

std::string ObjItem::ToString() const {
    return Format("ObjItem:name:{0},id:{1},count:{2},", m_name, m_itemID, m_count);
}

}  // namespace dralm
