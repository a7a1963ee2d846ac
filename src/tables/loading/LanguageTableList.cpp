/*
 * Puts tables of different C++ types into one list of like entries, so that a caller can loop over
 * them, and picks a row's text by the name of its column. Building the list loads no table,
 * because an entry holds only function pointers; the first call through one of them does the
 * loading.
 */
#include "tables/loading/LanguageTableList.h"

namespace dralm::LanguageTableList {
namespace {

// The argument serves only to deduce TableType: both members are static, so their addresses fit
// plain function pointers. A table whose rows are not LanguageRow does not compile here.
template <class TableType> constexpr Entry EntryOf(TableHolder<TableType> holder) {
    return {TableType::Name, holder.Para, holder.IdsWithoutRow};
}

constexpr Entry Tables[] = {
    EntryOf(DICT_Z_LANGUAGE_ACHIEVEMENT_TYPE_DESCRIPTION()),
    EntryOf(DICT_Z_LANGUAGE_ACHIEVEMENT_TYPE_NAME()),
    EntryOf(DICT_Z_LANGUAGE_COMMON_LABEL_DESCRIPTION()),
    EntryOf(DICT_Z_LANGUAGE_GAME_SYSTEM_INFO_SYSTEM_BUTTON_NAME()),
    EntryOf(DICT_Z_LANGUAGE_ITEMS_NAME()),
    EntryOf(DICT_Z_LANGUAGE_ITEMS_TYPE_NAME()),
    EntryOf(DICT_Z_LANGUAGE_SHOP_NAME()),
    EntryOf(DICT_Z_LANGUAGE_SHOP_TYPE_NAME()),
    EntryOf(DICT_Z_LANGUAGE_SIGN_ACTIVITY_DESCRIPTION()),
    EntryOf(DICT_Z_LANGUAGE_SIGN_ACTIVITY_NAME()),
    EntryOf(DICT_Z_LANGUAGE_SOLIDER_NAME_NAME()),
    EntryOf(DICT_Z_LANGUAGE_TEXT_CONST_TEXT()),
};

}  // namespace

std::span<const Entry> GetTables() {
    return Tables;
}

// The match is exact, case included: "ENGLISH" finds a column, "English" gives null. The result
// points into row and is good only as long as row is.
const RecordText* GetColumnText(const LanguageRow& row, std::string_view column) {
    if (column == "SIMPLIFIED_CHINESE") {
        return &row.SIMPLIFIED_CHINESE;
    }
    if (column == "TRADITIONAL_CHINESE") {
        return &row.TRADITIONAL_CHINESE;
    }
    return column == "ENGLISH" ? &row.ENGLISH : nullptr;
}

}  // namespace dralm::LanguageTableList
