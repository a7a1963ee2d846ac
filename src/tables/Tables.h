// The rows and holders of the game's tables. Translations are read through TolvarTextLocalization.
#pragma once

#include "tables/records/CommonTables.h"
#include "tables/records/LevelTables.h"
#include "tables/records/ShopTables.h"
#include "tables/records/UnitTables.h"
#include "tables/records/UpgradeTables.h"
