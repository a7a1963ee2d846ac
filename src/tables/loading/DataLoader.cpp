/*
 * Turns a table's name into its asset path, reads the bytes there, and reports a table that did
 * not decode both through Resources::Refused and in the log.
 */
#include "tables/loading/DataLoader.h"

#include "engine/assets/Resources.h"
#include "engine/core/Callback.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace dralm::DataLoader {

std::string AssetFile(std::string_view tableName) {
    return Format("Data/{0}{1}", tableName, TextAsset::Extension);
}

std::optional<std::string> ReadAsset(std::string_view tableName) {
    return Resources::ReadFile(AssetFile(tableName));
}

void LogDamaged(std::string_view tableName, const std::exception& error) {
    Resources::Refused().Raise(AssetFile(tableName), error.what());
    // The cast gives null for an exception that is no WireError; the log then shows the stack of
    // this call in place of the error's own.
    const auto* wireError = dynamic_cast<const WireError*>(&error);
    Log::Error(Format("can not Deserialize file {0} {1}\n{2}", tableName, error,
                      wireError ? wireError->Stack() : Log::CurrentStack()));
}

}  // namespace dralm::DataLoader
