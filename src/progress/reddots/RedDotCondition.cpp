/*
 * Answers whether a shop has news by asking its entries again at each call, so nothing here goes
 * stale.
 */
#include "progress/reddots/RedDotCondition.h"

#include <algorithm>

#include "progress/player/ObjPlayer.h"

namespace dralm {

bool HasNews(const UIShopItemData& item) {
    return (!item.IsUnlocked() && item.CanUnlock()) || item.IsNew();
}

bool RedDotCondition_Shop::CanShowRedDot() const {
    return std::ranges::any_of(m_shopItems, [](UIShopItemData* item) { return HasNews(*item); });
}

bool RedDotCondition_SoldierTab::CanShowRedDot() const {
    // Level 0 means locked; it is tested first, which spares asking the entries.
    return Player().m_soldierMgr.FindSoldier(m_soldierType)->CurLevel() != 0 &&
           RedDotCondition_Shop::CanShowRedDot();
}

}  // namespace dralm
