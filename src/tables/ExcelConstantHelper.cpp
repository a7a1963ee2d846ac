/*
 * Reads constants by id from one table. The typed getters name a column and leave the lookup to
 * Find, which gets the row from GetConstantData. Numbers are returned by value, texts and lists as
 * pointers into the row.
 */
#include "tables/ExcelConstantHelper.h"

namespace dralm::ExcelConstantHelper {
namespace {

// Null stands for a missing row only, so a stored 0 is still distinct here; GetIntData and
// GetFloatData then turn both into 0.
template <class Column>
const Column* Find(EExcelConstantID id, Column GAME_CONSTANT_DATA::*column) {
    const GAME_CONSTANT_DATA* row = GetConstantData(id);
    return row ? &(row->*column) : nullptr;
}

}  // namespace

const GAME_CONSTANT_DATA* GetConstantData(EExcelConstantID id) {
    return DICT_GAME_CONSTANT::Para().Find(static_cast<int>(id));
}

int GetIntData(EExcelConstantID id) {
    const int* value = Find(id, &GAME_CONSTANT_DATA::INT_VALUE);
    return value ? *value : 0;
}

float GetFloatData(EExcelConstantID id) {
    const float* value = Find(id, &GAME_CONSTANT_DATA::FLOAT_VALUE);
    return value ? *value : 0;
}

const std::string* GetStringData(EExcelConstantID id) {
    const RecordText* text = Find(id, &GAME_CONSTANT_DATA::STRING_VALUE);
    return text && text->IsPresent() ? text : nullptr;
}

const std::vector<int>* GetIntArrayDatas(EExcelConstantID id) {
    return Find(id, &GAME_CONSTANT_DATA::INT_ARRAY);
}

const std::vector<float>* GetFloatArrayDatas(EExcelConstantID id) {
    return Find(id, &GAME_CONSTANT_DATA::FLOAT_ARRAY);
}

const std::vector<RecordText>* GetStringArrayDatas(EExcelConstantID id) {
    return Find(id, &GAME_CONSTANT_DATA::STRING_ARRAY);
}

}  // namespace dralm::ExcelConstantHelper
