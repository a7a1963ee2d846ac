// Whatever takes part in a battle. A unit's id is also its id as a bag item and as an icon.
#pragma once

#include "tables/records/Table.h"

namespace dralm {

/// One model of a soldier type.
struct SOLDIERS_DATA final {
    int ID = 0;
    RecordText NAME;
    int TYPE = 0;          // an ESoldierType
    int UNLOCK_LEVEL = 0;  // the id of a step in the type's upgrade table
    float ATTACK = 0;
    float HP = 0;
    float MOVE = 0;
    RecordText ATLAS;
    RecordText ICON;
    RecordText PREFAB;
    RecordText BLUE_PREFAB;
    RecordText RED_PREFAB;
    int SHOW_MODEL = 0;  // the anchor in the preview room

    DRALM_RECORD_FIELDS(ID, NAME, TYPE, UNLOCK_LEVEL, ATTACK, HP, MOVE, ATLAS, ICON, PREFAB,
                        BLUE_PREFAB, RED_PREFAB, SHOW_MODEL);
};
DRALM_TABLE(SOLDIERS);
using DICT_SOLDIERS = TableHolder<SOLDIERS>;

struct MONSTER_DATA final {
    int ID = 0;
    RecordText NAME;
    float HP = 0;
    float ATTACK = 0;
    int TYPE = 0;              // an EMonsterType
    int NEED_SOLDIER = 0;      // soldiers that blue must make before it can be called
    int RED_NEED_SOLDIER = 0;  // soldiers that red must make before it joins
    RecordText PREFAB;
    int SHOW_MODLE = 0;  // the anchor in the preview room
    RecordText ATLAS;
    RecordText ICON;
    RecordText UNLOCK_ATLAS;  // where the unlock progress finds its picture named ICON
    RecordText UNLOCK_ICON;

    DRALM_RECORD_FIELDS(ID, NAME, HP, ATTACK, TYPE, NEED_SOLDIER, RED_NEED_SOLDIER, PREFAB,
                        SHOW_MODLE, ATLAS, ICON, UNLOCK_ATLAS, UNLOCK_ICON);
};
DRALM_TABLE(MONSTER);
using DICT_MONSTER = TableHolder<MONSTER>;

struct SKILLS_DATA final {
    int ID = 0;
    RecordText NAME;
    RecordText DESCRIPTION;
    int MAGE_LEVEL = 0;  // the id of the UPGRADE_MAGE step that it needs, or 0
    RecordText PREFAB;
    RecordText ATLAS;
    RecordText ICON;
    float CD_TIME = 0;  // seconds
    float DURATION = 0;
    int ATTACK_DAMAGE = 0;
    float ATTACK_RANGE = 0;
    int SHOW_MODEL = 0;  // the anchor in the preview room

    DRALM_RECORD_FIELDS(ID, NAME, DESCRIPTION, MAGE_LEVEL, PREFAB, ATLAS, ICON, CD_TIME, DURATION,
                        ATTACK_DAMAGE, ATTACK_RANGE, SHOW_MODEL);
};
DRALM_TABLE(SKILLS);
using DICT_SKILLS = TableHolder<SKILLS>;

/// A hero.
struct ROLE_DATA final {
    int ID = 0;
    RecordText NAME;
    RecordText DESCRIPTION;
    int DEFAULT = 0;  // 1 for the hero of a new player
    RecordText MODEL;
    RecordText BLUE_PREFAB;
    RecordText RED_PREFAB;
    RecordText ATLAS;
    RecordText ICON;

    DRALM_RECORD_FIELDS(ID, NAME, DESCRIPTION, DEFAULT, MODEL, BLUE_PREFAB, RED_PREFAB, ATLAS,
                        ICON);
};
DRALM_TABLE(ROLE);
using DICT_ROLE = TableHolder<ROLE>;

/// A name that the red hero may go by.
struct SOLIDER_NAME_DATA final {
    int ID = 0;
    RecordText NAME;

    DRALM_RECORD_FIELDS(ID, NAME);
};
DRALM_TABLE(SOLIDER_NAME);
using DICT_SOLIDER_NAME = TableHolder<SOLIDER_NAME>;

/// For the designers only: the game never loads this table.
struct BUILDINGS_DATA final {
    int ID = 0;
    RecordText NAME;
    int TYPE = 0;
    int SOLDIER_TYPE = 0;
    RecordText ATLAS;
    RecordText ICON;

    DRALM_RECORD_FIELDS(ID, NAME, TYPE, SOLDIER_TYPE, ATLAS, ICON);
};
DRALM_TABLE(BUILDINGS);

}  // namespace dralm
