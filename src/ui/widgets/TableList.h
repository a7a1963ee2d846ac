#pragma once

#include "ui/widgets/TolvarUIBase.h"

namespace dralm {

/// The entries for a list that shows a whole table, in its order: `RowsOf<DICT_ITEMS>()`.
template <class Holder> DataList RowsOf() {
    DataList rows;
    for (const auto& [id, row] : Holder::Para()) {
        rows.emplace_back(&row);
    }
    return rows;
}

/// The row behind an entry of such a list.
template <class Row> const Row& RowAt(const DataList& rows, int index) {
    return *std::any_cast<const Row*>(rows.at(index));
}

}  // namespace dralm
