/*
 * Goes through the language tables in list order and stops at the first without key 1, leaving
 * later ones untouched.
 */
#include "tables/loading/DataInit.h"

#include "engine/core/Log.h"
#include "tables/loading/LanguageTableList.h"

namespace dralm::DataInit {

void Init() {
    for (const LanguageTableList::Entry& table : LanguageTableList::GetTables()) {
        if (!table.Rows().Contains(1)) {
            Log::Error(table.HolderName() + " has no row with the key 1");
            return;
        }
    }
}

}  // namespace dralm::DataInit
