/*
 * Holds what all shop entries share: the table row, the icon, the price and the new mark. A
 * purchase goes from BuyItem through OnBuyItem to Grant, and only a successful grant marks the
 * thing new and puts it in use. A click uses what is already owned and clears the mark. Subclasses
 * change the steps by overriding Grant, UseItem and the state queries.
 */
#include "progress/shop/UIShopItemData.h"

#include "progress/player/ObjPlayer.h"
#include "tables/icons/IconHelper.h"
#include "tables/records/ShopTables.h"

namespace dralm {

UIShopItemData::UIShopItemData(const SHOP_DATA& row)
    : m_shopExcelData(&row), m_itemIcon(IconHelper::GetIcon(row.SHOP_ITEM)),
      m_price(row.SPEND_ITEM, row.PRICE) {}

int UIShopItemData::ShopID() const {
    return m_shopExcelData->ID;
}

EShopType UIShopItemData::ShopType() const {
    return static_cast<EShopType>(m_shopExcelData->TYPE);
}

int UIShopItemData::ShopItemID() const {
    return m_shopExcelData->SHOP_ITEM;
}

int UIShopItemData::RequireShopID() const {
    return m_shopExcelData->SHOP_ITEM_PARENT;
}

const std::string& UIShopItemData::ItemName() const {
    return m_shopExcelData->NAME;
}

bool UIShopItemData::IsUnlocked() const {
    return ShopItemID() == 0 || Player().HasEnoughItem(ShopItemID(), 1);
}

void UIShopItemData::OnBuyItem() {
    if (Grant()) {
        // Must follow Grant, because SetNew does nothing while the thing is not owned.
        SetNew();
        UseItem();
    }
}

void UIShopItemData::BuyItem() {
    if (!IsUnlocked()) {
        OnBuyItem();
    }
}

void UIShopItemData::OnClickItem() {
    if (IsUnlocked()) {
        SetNotNew();
        UseItem();
    }
}

void UIShopItemData::SetNew() {
    if (IsUnlocked()) {
        m_isNew = true;
    }
}

bool UIShopItemData::Grant() {
    return Player().UnlockItem(ShopItemID());
}

}  // namespace dralm
