#pragma once

#include <optional>

#include "progress/reddots/RedDotHelper.h"
#include "progress/shop/UIShopItemData.h"

namespace dralm {

/// The red dot that the tab of that shop type shares with its entries, if it has one.
std::optional<ERedDotType> TabRedDot(EShopType type);
void NotifyTabRedDot(EShopType type);

}  // namespace dralm
