// Chains of steps, linked by REQUIRE. Gold is decimal text because it may outgrow 32 bits.
#pragma once

#include "tables/records/Table.h"

namespace dralm {

/// One upgrade step of a soldier type.
struct UpgradeRow final {
    int ID = 0;
    int LEVEL = 0;
    int REQUIRE = 0;              // the step before, or 0
    RecordText UNLOCK_NEED_GOLD;  // read it with GoldPrice
    float HP = 0;                 // added to the model's own value
    float ATTACK = 0;             // likewise

    DRALM_RECORD_FIELDS(ID, LEVEL, REQUIRE, UNLOCK_NEED_GOLD, HP, ATTACK);
};

using UPGRADE_ARCHER_DATA = UpgradeRow;
DRALM_TABLE(UPGRADE_ARCHER);
using DICT_UPGRADE_ARCHER = TableHolder<UPGRADE_ARCHER>;

using UPGRADE_INFANTRY_DATA = UpgradeRow;
DRALM_TABLE(UPGRADE_INFANTRY);
using DICT_UPGRADE_INFANTRY = TableHolder<UPGRADE_INFANTRY>;

using UPGRADE_MAGE_DATA = UpgradeRow;
DRALM_TABLE(UPGRADE_MAGE);
using DICT_UPGRADE_MAGE = TableHolder<UPGRADE_MAGE>;

/// One step of the income that is earned while the game is closed.
struct OFFLINE_DATA final {
    int ID = 0;
    int LEVEL = 0;                // gold a minute, before the factor of the stage
    int REQUIRE = 0;              // the step before, or 0
    RecordText UNLOCK_NEED_GOLD;  // read it with GoldPrice
    RecordText GOLD_PRE_MINUTE;

    DRALM_RECORD_FIELDS(ID, LEVEL, REQUIRE, UNLOCK_NEED_GOLD, GOLD_PRE_MINUTE);
};
DRALM_TABLE(OFFLINE);
using DICT_OFFLINE = TableHolder<OFFLINE>;

/// The amount in a gold text; nothing unless it is a plain decimal number without a sign.
std::optional<double> ParseGold(std::string_view text);

/// The price of a step. A malformed text is logged and gives infinity, which nobody can pay.
double GoldPrice(std::string_view text);

}  // namespace dralm
