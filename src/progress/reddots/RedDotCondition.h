// What decides whether the markers of a red-dot type are shown.
#pragma once

#include <vector>

#include "progress/shop/ShopDataHelper.h"

namespace dralm {

/// Whether the entry can be unlocked now, or was just unlocked.
bool HasNews(const UIShopItemData& item);

class RedDotCondition {
public:
    virtual ~RedDotCondition() = default;
    virtual bool CanShowRedDot() const = 0;
};

/// True while an entry of some shop types has news.
class RedDotCondition_Shop : public RedDotCondition {
public:
    bool CanShowRedDot() const override;

protected:
    explicit RedDotCondition_Shop(std::initializer_list<EShopType> types)
        : m_shopItems(ShopDataHelper::GetShopItemsOfTypes(types)) {}

private:
    std::vector<UIShopItemData*> m_shopItems;
};

struct RedDotCondition_SoldierShop final : RedDotCondition_Shop {
    RedDotCondition_SoldierShop()
        : RedDotCondition_Shop({EShopType::Soldier_Archer, EShopType::Soldier_Mage,
                                EShopType::Soldier_Infantry, EShopType::Skill}) {}
};

struct RedDotCondition_MonsterShop final : RedDotCondition_Shop {
    RedDotCondition_MonsterShop()
        : RedDotCondition_Shop(
              {EShopType::Monster_N, EShopType::Monster_R, EShopType::Monster_SR}) {}
};

/// One tab of a shop.
struct RedDotCondition_ShopType : RedDotCondition_Shop {
    explicit RedDotCondition_ShopType(EShopType type) : RedDotCondition_Shop({type}) {}
};

/// Any locked hero can be unlocked at any time, so that would be a dot that never goes away.
struct RedDotCondition_RoleShop final : RedDotCondition {
    bool CanShowRedDot() const override { return false; }
};

/// The tab of a soldier type, which has no news while the type is locked.
class RedDotCondition_SoldierTab : public RedDotCondition_Shop {
public:
    bool CanShowRedDot() const override;

protected:
    RedDotCondition_SoldierTab(ESoldierType soldierType, std::initializer_list<EShopType> types)
        : RedDotCondition_Shop(types), m_soldierType(soldierType) {}

private:
    ESoldierType m_soldierType;
};

struct RedDotCondition_ArcherShop final : RedDotCondition_SoldierTab {
    RedDotCondition_ArcherShop()
        : RedDotCondition_SoldierTab(ESoldierType::Archer, {EShopType::Soldier_Archer}) {}
};

struct RedDotCondition_InfantryShop final : RedDotCondition_SoldierTab {
    RedDotCondition_InfantryShop()
        : RedDotCondition_SoldierTab(ESoldierType::Infantry, {EShopType::Soldier_Infantry}) {}
};

struct RedDotCondition_MagicianShop final : RedDotCondition_SoldierTab {
    RedDotCondition_MagicianShop()
        : RedDotCondition_SoldierTab(ESoldierType::Magician,
                                     {EShopType::Soldier_Mage, EShopType::Skill}) {}
};

}  // namespace dralm
