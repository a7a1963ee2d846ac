/*
 * Holds the player's items in a list that is searched by id, so that adding and reducing work on
 * the entry found there.
 */
#include "progress/items/ObjBag.h"

#include <algorithm>
#include <utility>

#include "progress/save/SaveRecords.h"

namespace dralm {

ObjItem* ObjBag::FindItem(int itemID) {
    // The as_const picks the const overload; without it this would call itself forever. Casting
    // const away is allowed because this bag is not const.
    return const_cast<ObjItem*>(std::as_const(*this).FindItem(itemID));
}

const ObjItem* ObjBag::FindItem(int itemID) const {
    const auto found = std::ranges::find(m_items, itemID, &ObjItem::ItemID);
    return found == m_items.end() ? nullptr : &*found;
}

// A missing item counts as 0, so HasEnoughCount still agrees to a price of 0.
double ObjBag::GetItemCount(int itemID) const {
    const ObjItem* item = FindItem(itemID);
    return item ? item->Count() : 0;
}

void ObjBag::AddItem(int itemID, double count) {
    if (ObjItem* item = FindItem(itemID)) {
        item->AddCount(count);
    } else {
        m_items.emplace_back(itemID, count);
    }
}

bool ObjBag::ReduceItem(int itemID, double count, int /*type*/) {
    ObjItem* item = FindItem(itemID);
    // An entry reduced to 0 stays in the list.
    return item && item->ReduceItem(count);
}

void ObjBag::LoadData(const Storage_Bag& bag) {
    m_items.clear();
    for (const Storage_ItemData& item : bag.m_items) {
        m_items.emplace_back().LoadData(item);
    }
}

void ObjBag::SetInitGoldItem() {
    if (!FindItem(static_cast<int>(EItemId::Gold))) {
        m_items.emplace_back(EItemId::Gold, 0);
    }
}

}  // namespace dralm
