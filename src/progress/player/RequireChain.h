#pragma once

#include "engine/core/OrderedMap.h"

namespace dralm {

/// The row that follows the one with that id in a table chained by REQUIRE; for 0, the first row.
template <class Row> const Row* FindRowAfter(const OrderedMap<int, Row>& rows, int id) {
    for (const auto& [key, row] : rows) {
        if (row.REQUIRE == id) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace dralm
