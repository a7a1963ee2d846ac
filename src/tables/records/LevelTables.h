// The campaign. File order is the order of play, and level ids rise with it.
#pragma once

#include "tables/records/Table.h"

namespace dralm {

struct LEVEL_DATA final {
    int ID = 0;
    RecordText NAME;
    int CHAPTER_ID = 0;
    int LEVEL = 0;  // the number that the player sees
    RecordText SCENE;
    int REQUIRE = 0;         // the level to win first, or 0
    int MONSTER_REWARD = 0;  // monster chips for a win
    int RED_NPC = 0;         // the red hero, a ROLE id
    int RED_ARCHER = 0;      // the red models are SOLDIERS ids, or 0 for a random one
    int RED_INFANTRY = 0;
    int RED_MAGICIAN = 0;
    float NPC_SPEED = 0;  // of the red hero

    DRALM_RECORD_FIELDS(ID, NAME, CHAPTER_ID, LEVEL, SCENE, REQUIRE, MONSTER_REWARD, RED_NPC,
                        RED_ARCHER, RED_INFANTRY, RED_MAGICIAN, NPC_SPEED);
};
DRALM_TABLE(LEVEL);
using DICT_LEVEL = TableHolder<LEVEL>;

struct CHAPTER_DATA final {
    int ID = 0;
    RecordText NAME;
    int CHAPTER = 0;
    int REQUIRE = 0;  // the chapter to complete first, or 0
    RecordText ATLAS;
    RecordText ICON;

    DRALM_RECORD_FIELDS(ID, NAME, CHAPTER, REQUIRE, ATLAS, ICON);
};
DRALM_TABLE(CHAPTER);
using DICT_CHAPTER = TableHolder<CHAPTER>;

}  // namespace dralm
