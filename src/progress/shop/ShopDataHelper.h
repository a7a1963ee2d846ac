// The shop catalogue: every entry of the SHOP table, by shop type and parent id.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "progress/shop/ShopEntries.h"

namespace dralm {

struct SHOP_TYPE_DATA;

/// The entries of one shop tab, in table order.
class ShopTypeData {
public:
    ShopTypeData() = default;
    explicit ShopTypeData(const SHOP_TYPE_DATA& row);

    void AddShopItemData(std::unique_ptr<UIShopItemData> item);
    /// All entries of the type when none has that parent.
    std::vector<UIShopItemData*> GetShopItemDatas(int parentID = 0) const;
    UIShopItemData* GetShopItemData(int shopID, int parentID = 0) const;
    /// Looks under that parent only.
    UIShopItemData* GetShopItemDataWithItemID(int itemID, int parentID = 0) const;

    int m_shopTypeID = 0;
    const SHOP_TYPE_DATA* m_typeExcelData = nullptr;

private:
    std::vector<std::unique_ptr<UIShopItemData>> m_owned;
    OrderedMap<int, std::vector<UIShopItemData*>> m_shopItems;
};

namespace ShopDataHelper {

/// Builds the catalogue and the player's lists of what is still locked. Needs the loaded save.
/// Only the first call does anything.
void Init();
bool IsBuilt();

ShopTypeData* GetShopTypeData(EShopType type);
/// Empty for a type that the catalogue lacks.
std::vector<UIShopItemData*> GetShopItems(EShopType type, int parentID = 0);
/// The entries under parent 0 of several types, one type after the other.
std::vector<UIShopItemData*> GetShopItemsOfTypes(std::initializer_list<EShopType> types);
UIShopItemData* GetShopItemDataWithItemID(EShopType type, int itemID, int parentID = 0);
UIShopItemData* GetShopItemDataWithShopID(EShopType type, int shopID, int parentID = 0);

}  // namespace ShopDataHelper
}  // namespace dralm
