// Decodes a table from its asset. The game reads tables through their holders, which call this
// once.
#pragma once

#include "tables/codec/TolvarDataSerializer.h"

namespace dralm::DataLoader {

/// The table's file below the assets folder.
std::string AssetFile(std::string_view tableName);
std::optional<std::string> ReadAsset(std::string_view tableName);
void LogDamaged(std::string_view tableName, const std::exception& error);

/// Whether a holder of this run has come up empty because its table was missing or damaged. What
/// the game builds from its tables is then incomplete.
bool HasLostTable();

/// Nothing for a missing asset, silently, and for a damaged one, with an error in the log.
template <class TableType> std::optional<TableType> Load() {
    const std::optional<std::string> bytes = ReadAsset(TableType::Name);
    if (!bytes) {
        return std::nullopt;
    }
    try {
        return TolvarDataSerializer::Deserialize<TableType>(*bytes);
    } catch (const WireError& error) {
        LogDamaged(TableType::Name, error);
        return std::nullopt;
    }
}

}  // namespace dralm::DataLoader
