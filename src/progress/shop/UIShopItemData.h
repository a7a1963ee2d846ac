#pragma once

#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "progress/items/ObjItem.h"

namespace dralm {

class IconExcelData;
struct SHOP_DATA;

DRALM_ENUM(EShopType, None = 0, Role = 2020100, Soldier_Infantry = 2030100,
           Soldier_Archer = 2030200, Soldier_Mage = 2030300, Monster_N = 2040100,
           Monster_R = 2040200, Monster_SR = 2040300, Skill = 2050100);

/// One entry of the shop catalogue: whether the player owns it, may unlock it and uses it. The
/// catalogue owns the entries for the whole run; everything else points at them.
class UIShopItemData {
public:
    explicit UIShopItemData(const SHOP_DATA& row);
    UIShopItemData(const UIShopItemData&) = delete;
    UIShopItemData& operator=(const UIShopItemData&) = delete;
    virtual ~UIShopItemData() = default;

    int ShopID() const;
    EShopType ShopType() const;
    /// The id of what is sold. An entry with 0 sells nothing and counts as owned.
    int ShopItemID() const;
    int RequireShopID() const;
    /// A source text, still to be translated.
    const std::string& ItemName() const;
    const std::shared_ptr<IconExcelData>& ItemIcon() const { return m_itemIcon; }
    int ShowRoomIndex() const { return m_showRoomIndex; }
    const ObjItem& Price() const { return m_price; }

    virtual bool CanUnlock() const { return true; }
    virtual bool IsUnlocked() const;
    virtual bool IsUsing() const { return false; }
    /// Gives the thing, marks it new and puts it in use, unless it is owned. Takes no payment and
    /// does not ask CanUnlock.
    virtual void OnBuyItem();
    virtual void UseItem() {}

    void BuyItem();
    /// The player selects the entry.
    void OnClickItem();

    /// From its purchase until it is selected.
    bool IsNew() const { return m_isNew; }
    void SetNew();
    void SetNotNew() { m_isNew = false; }

    const SHOP_DATA* const m_shopExcelData;

protected:
    /// Puts the thing in the bag; false when it was there.
    virtual bool Grant();

    int m_showRoomIndex = 0;

private:
    std::shared_ptr<IconExcelData> m_itemIcon;
    ObjItem m_price;
    bool m_isNew = false;
};

}  // namespace dralm
