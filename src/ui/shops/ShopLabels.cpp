/*
 * Both labels join a word and a level, but only the campaign pattern puts a space between them.
 */
#include "ui/shops/ShopLabels.h"

#include "ui/text/TextEx.h"

namespace dralm {

void ShopLabels::SetUpgradeLevel(Ref<Text> label, int level) {
    TextHelper::SetFormat(label, "{0}{1}", {"等级", level});
}

void ShopLabels::SetCampaignLevel(Ref<Text> label, long long level) {
    TextHelper::SetFormat(label, "{0} {1}", {"关卡", level});
}

}  // namespace dralm
