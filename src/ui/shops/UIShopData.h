#pragma once

#include <map>
#include <vector>

#include "progress/shop/UIShopItemData.h"

namespace dralm {

/// The entries that one shop window sells, and the selected one of each shop type.
class UIShopData {
public:
    virtual ~UIShopData() = default;

    void AddShopType(EShopType shopType);
    /// Empty for a type that was never added.
    std::vector<UIShopItemData*> GetItemDatas(EShopType shopType) const;

    void SetSelectedItemData(EShopType shopType, UIShopItemData* entry);
    UIShopItemData* GetSelectedItemData(EShopType shopType) const;

private:
    std::map<EShopType, std::vector<UIShopItemData*>> m_shopItemDatas;
    std::map<EShopType, UIShopItemData*> m_selectedItemDatas;
};

struct UISoldierShopData final : UIShopData {
    UISoldierShopData();
};

struct UIMonsterShopData final : UIShopData {
    UIMonsterShopData();
};

struct UIRoleShopData final : UIShopData {
    UIRoleShopData();
};

}  // namespace dralm
