/*
 * Numbers the soldier types as the TYPE column of DICT_SOLDIERS does.
 */
#pragma once

#include "engine/core/Enum.h"

namespace dralm {

DRALM_ENUM(ESoldierType, Archer = 1, Infantry = 2, Magician = 3, Monster = 4);

}  // namespace dralm
