/*
 * Maps the shop types that have a tab dot to their red dot types, and notifies a dot through that
 * mapping. Soldier_Mage, for one, goes to SoldierShop_Magician.
 */
#include "ui/shops/ShopRedDots.h"

namespace dralm {

std::optional<ERedDotType> TabRedDot(EShopType type) {
    switch (type) {
    case EShopType::Soldier_Infantry:
        return ERedDotType::SoldierShop_Infantry;
    case EShopType::Soldier_Archer:
        return ERedDotType::SoldierShop_Archer;
    case EShopType::Soldier_Mage:
        return ERedDotType::SoldierShop_Magician;
    case EShopType::Monster_N:
        return ERedDotType::MonsterShop_N;
    case EShopType::Monster_R:
        return ERedDotType::MonsterShop_R;
    case EShopType::Monster_SR:
        return ERedDotType::MonsterShop_SR;
    // Types such as Role and None end here, and NotifyTabRedDot then notifies nothing.
    default:
        return std::nullopt;
    }
}

void NotifyTabRedDot(EShopType type) {
    if (const auto redDot = TabRedDot(type)) {
        RedDotHelper::NotifyAll(*redDot);
    }
}

}  // namespace dralm
