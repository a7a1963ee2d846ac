// The twelve language tables, in the order in which the text lookup merges them.
#pragma once

#include <span>

#include "tables/records/LanguageTables.h"

namespace dralm::LanguageTableList {

struct Entry {
    std::string HolderName() const { return "DICT_" + std::string(tableName); }

    std::string_view tableName;
    /// Loads the table when it is not loaded yet.
    const OrderedMap<int, LanguageRow>& (*Rows)();
    const std::vector<int>& (*IdsWithoutRow)();
};

std::span<const Entry> GetTables();

/// The row's text in the language of that name; null when that language has no column.
const RecordText* GetColumnText(const LanguageRow& row, std::string_view column);

}  // namespace dralm::LanguageTableList
