/*
 * Lets a test serialize table objects into the asset files that the loader reads, so they must be
 * written before a table's first use.
 */
#pragma once

#include "support/EngineTest.h"
#include "tables/loading/DataLoader.h"

namespace dralm {

// Collects the keys in iteration order, so callers can check row order as well as content.
template <class Row> std::vector<int> IdsOf(const OrderedMap<int, Row>& rows) {
    std::vector<int> ids;
    for (const auto& [id, row] : rows) {
        ids.push_back(id);
    }
    return ids;
}

/// An engine whose tables a test can replace, before their first use.
class TablesTest : public EngineTest {
protected:
    template <class TableType> void WriteTable(const std::vector<typename TableType::Row>& rows) {
        TableType table;
        for (const auto& row : rows) {
            // Each row is keyed by its own ID, so key and ID cannot disagree here.
            table.Para.Add(row.ID, row);
        }
        WriteTable(table);
    }

    template <class TableType> void WriteTable(const TableType& table) {
        WriteAsset(DataLoader::AssetFile(TableType::Name), TolvarDataSerializer::Serialize(table));
    }
};

}  // namespace dralm
