#pragma once

#include <list>

#include "progress/items/ObjItem.h"

namespace dralm {

struct Storage_Bag;

/// Everything the player owns: the currencies, and one unit of each unlocked role, soldier model,
/// skill and monster. Entries keep their addresses until the next LoadData.
class ObjBag {
public:
    const std::list<ObjItem>& Items() const { return m_items; }

    ObjItem* FindItem(int itemID);
    const ObjItem* FindItem(int itemID) const;
    double GetItemCount(int itemID) const;
    bool HasEnoughCount(int itemID, double count) const { return count <= GetItemCount(itemID); }

    void AddItem(int itemID, double count);
    bool ReduceItem(int itemID, double count, int type = 0);

    void LoadData(const Storage_Bag& bag);
    /// Makes sure that there is an entry for gold.
    void SetInitGoldItem();
    void OnFirstEnterGame() { SetInitGoldItem(); }
    void OnEnterGame() { SetInitGoldItem(); }

private:
    std::list<ObjItem> m_items;
};

}  // namespace dralm
