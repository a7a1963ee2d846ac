// The tuning numbers of the table GAME_CONSTANT.
#pragma once

#include "engine/core/Enum.h"
#include "tables/records/CommonTables.h"

namespace dralm {

// Offline times are minutes, advert times are seconds, and the "levels" are LEVEL ids.
// clang-format off
DRALM_ENUM(EExcelConstantID,
    GAME_OFFLINE_MULTIPLE = 1010101,
    GAME_OFFLINE_MAX_TIME = 1010102,
    GAME_OFFLINE_STAGE1_TIME = 1010103,
    GAME_OFFLINE_STAGE1_COEFFICIENT = 1010104,
    GAME_OFFLINE_STAGE2_TIME = 1010105,
    GAME_OFFLINE_STAGE2_COEFFICIENT = 1010106,
    GAME_OFFLINE_STAGE3_TIME = 1010107,
    GAME_OFFLINE_STAGE3_COEFFICIENT = 1010108,
    GAME_AD_INTERSITIAL_INTERVAL = 1010201,
    GAME_AD_INTERSITIAL_UNLOCK_TIME = 1010202,
    SOLDIER_UNLOCK_INFANTRY_LEVEL = 1010301,
    SOLDIER_UNLOCK_ARCHER_LEVEL = 1010302,
    SOLDIER_UNLOCK_MAGE_LEVEL = 1010303,
    MONSTER_UNLOCK_LEVEL = 1010401,
    MONSTER_SHOW_SHOP_LEVEL = 1010402,
    MONSTER_RED_CALL_LEVEL = 1010403);
// clang-format on

/// A constant without a row is no error: it reads as 0 or null.
namespace ExcelConstantHelper {

const GAME_CONSTANT_DATA* GetConstantData(EExcelConstantID id);
int GetIntData(EExcelConstantID id);
float GetFloatData(EExcelConstantID id);
/// Null as well when the row has no text.
const std::string* GetStringData(EExcelConstantID id);
const std::vector<int>* GetIntArrayDatas(EExcelConstantID id);
const std::vector<float>* GetFloatArrayDatas(EExcelConstantID id);
const std::vector<RecordText>* GetStringArrayDatas(EExcelConstantID id);

}  // namespace ExcelConstantHelper
}  // namespace dralm
