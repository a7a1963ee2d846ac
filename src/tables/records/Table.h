#pragma once

#include <optional>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "tables/records/Record.h"

namespace dralm {

/// A content table as its file has it: rows by id, in file order. An entry may lack its row.
template <class RowType> struct Table {
    using Row = RowType;

    OrderedMap<int, std::optional<Row>> Para;
};

/// Loads a table when it is first read and keeps it for the rest of the run, so pointers to its
/// rows stay good. A table that is missing or damaged is logged once and has no rows.
///
///     if (const LEVEL_DATA* level = DICT_LEVEL::Para().Find(id)) { ... }
///     for (const auto& [id, level] : DICT_LEVEL::Para()) { ... }
template <class TableType> struct TableHolder {
    using Rows = OrderedMap<int, typename TableType::Row>;

    static const Rows& Para();
    /// The entries that the file has without a row. Para leaves them out.
    static const std::vector<int>& IdsWithoutRow();
};

}  // namespace dralm

/// Declares the table of that name, whose rows are `<name>_DATA` and whose asset is `Data/<name>`.
#define DRALM_TABLE(name)                                                                          \
    struct name final : Table<name##_DATA> {                                                       \
        static constexpr std::string_view Name = #name;                                            \
    }
