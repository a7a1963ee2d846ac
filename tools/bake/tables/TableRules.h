#pragma once

#include "bake/tables/Sheet.h"

namespace dralm::bake {

/// Reports what the game's readers rely on and the rows break: chains, references, shared ids.
void CheckTableRules(Bake& bake, Sheets& sheets);

}  // namespace dralm::bake
