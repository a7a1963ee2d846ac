// The language tables, and the texts that must have a row in them.
#pragma once

#include "bake/tables/Sheet.h"

namespace dralm::bake {

/// Drops repeated rows, numbers the rest and fills in the simplified Chinese of each. Reports a row
/// that is incomplete or contradicts another, and every text that tables, scenes and templates
/// show but no row translates.
void PrepareTranslations(Bake& bake, Sheets& sheets);

}  // namespace dralm::bake
