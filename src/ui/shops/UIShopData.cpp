/*
 * Holds the entries of each shop type and the selected one, both keyed by type. The constructors
 * of the derived types load the lists, so these are ready as soon as the object exists.
 */
#include "ui/shops/UIShopData.h"

#include "progress/shop/ShopDataHelper.h"

namespace dralm {

void UIShopData::AddShopType(EShopType shopType) {
    // A type added twice keeps its first list, though the entries are fetched again.
    m_shopItemDatas.try_emplace(shopType, ShopDataHelper::GetShopItems(shopType));
}

std::vector<UIShopItemData*> UIShopData::GetItemDatas(EShopType shopType) const {
    const auto found = m_shopItemDatas.find(shopType);
    return found == m_shopItemDatas.end() ? std::vector<UIShopItemData*>() : found->second;
}

void UIShopData::SetSelectedItemData(EShopType shopType, UIShopItemData* entry) {
    m_selectedItemDatas[shopType] = entry;
}

UIShopItemData* UIShopData::GetSelectedItemData(EShopType shopType) const {
    const auto found = m_selectedItemDatas.find(shopType);
    // Null means that nothing was selected or that null was stored; callers can't tell these
    // apart.
    return found == m_selectedItemDatas.end() ? nullptr : found->second;
}

UISoldierShopData::UISoldierShopData() {
    AddShopType(EShopType::Soldier_Archer);
    AddShopType(EShopType::Soldier_Infantry);
    AddShopType(EShopType::Soldier_Mage);
}

UIMonsterShopData::UIMonsterShopData() {
    AddShopType(EShopType::Monster_N);
    AddShopType(EShopType::Monster_R);
    AddShopType(EShopType::Monster_SR);
}

UIRoleShopData::UIRoleShopData() {
    AddShopType(EShopType::Role);
}

}  // namespace dralm
