// The player's two slots. Both hold the same document; the backup is there for a damaged main slot.
#pragma once

#include <string>

#include "progress/save/SaveRecords.h"

namespace dralm::GameSaverStorage {

/// Writes the main slot and, only if that worked, the backup. Failures are logged, not thrown; the
/// player is told when the main slot fails. In a run where a table failed to load nothing is
/// written, and the player is told once.
void Save(const ObjPlayer* objPlayer);

/// The main slot, else the backup, else a default record. In the last case, files that could not be
/// read are first renamed, so that the next save does not destroy what might still be recovered. A
/// slot whose document holds none of the record's members counts as unreadable.
Storage_Player Load();

/// The path of the main slot.
std::string GetSaveDataPath();

}  // namespace dralm::GameSaverStorage
