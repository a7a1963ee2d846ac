#pragma once

#include "engine/core/Ref.h"

namespace dralm {

class Text;

/// The labels of shop entries and upgrade cards that name a level.
namespace ShopLabels {

/// "Lv.4": an upgrade level of a soldier type.
void SetUpgradeLevel(Ref<Text> label, int level);
/// "Level 4": a level of the campaign.
void SetCampaignLevel(Ref<Text> label, long long level);

}  // namespace ShopLabels

}  // namespace dralm
