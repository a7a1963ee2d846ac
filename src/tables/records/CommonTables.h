// Constants, shared icons and labels, window titles and achievements.
#pragma once

#include <vector>

#include "tables/records/Table.h"

namespace dralm {

/// Read through ExcelConstantHelper.
struct GAME_CONSTANT_DATA final {
    int ID = 0;
    RecordText DESCRIPTION;
    int INT_VALUE = 0;
    float FLOAT_VALUE = 0;
    RecordText STRING_VALUE;
    std::vector<int> INT_ARRAY;
    std::vector<float> FLOAT_ARRAY;
    std::vector<RecordText> STRING_ARRAY;

    DRALM_RECORD_FIELDS(ID, DESCRIPTION, INT_VALUE, FLOAT_VALUE, STRING_VALUE, INT_ARRAY,
                        FLOAT_ARRAY, STRING_ARRAY);
};
DRALM_TABLE(GAME_CONSTANT);
using DICT_GAME_CONSTANT = TableHolder<GAME_CONSTANT>;

/// An icon whose id no other table supplies.
struct COMMON_ICON_DATA final {
    int ID = 0;
    RecordText ATLAS;
    RecordText ICON;
    RecordText COMMENT;

    DRALM_RECORD_FIELDS(ID, ATLAS, ICON, COMMENT);
};
DRALM_TABLE(COMMON_ICON);
using DICT_COMMON_ICON = TableHolder<COMMON_ICON>;

struct COMMON_LABEL_DATA final {
    int ID = 0;
    RecordText NAME;
    RecordText DESCRIPTION;  // the text
    RecordText COMMENT;

    DRALM_RECORD_FIELDS(ID, NAME, DESCRIPTION, COMMENT);
};
DRALM_TABLE(COMMON_LABEL);
using DICT_COMMON_LABEL = TableHolder<COMMON_LABEL>;

inline constexpr int SignInDayLabelId = 54;

/// The caption of a sign-in day, with {0} for its number; the bare number when the label is
/// missing.
std::string SignInDayFormat();

struct GAME_SYSTEM_INFO_DATA final {
    int ID = 0;       // an EGameStateType
    RecordText NAME;  // the title of that state's window
    RecordText DESCRIPTION;
    RecordText SYSTEM_BUTTON_NAME;
    RecordText SYSTEM_BUTTON_ATLAS;
    RecordText SYSTEM_BUTTON_ICON;
    RecordText COMMENT;

    DRALM_RECORD_FIELDS(ID, NAME, DESCRIPTION, SYSTEM_BUTTON_NAME, SYSTEM_BUTTON_ATLAS,
                        SYSTEM_BUTTON_ICON, COMMENT);
};
DRALM_TABLE(GAME_SYSTEM_INFO);
using DICT_GAME_SYSTEM_INFO = TableHolder<GAME_SYSTEM_INFO>;

struct ACHIEVEMENT_DATA final {
    int ID = 0;
    RecordText NAME;
    RecordText DESCRIPTION;
    int TYPE = 0;  // an ACHIEVEMENT_TYPE id
    RecordText LEVEL;
    int REQUIRE = 0;
    int TARGET = 0;
    int REWARD_TYPE = 0;
    int REWARD_ITEM = 0;
    int REWARD_COUNT = 0;
    RecordText COMMENT;

    DRALM_RECORD_FIELDS(ID, NAME, DESCRIPTION, TYPE, LEVEL, REQUIRE, TARGET, REWARD_TYPE,
                        REWARD_ITEM, REWARD_COUNT, COMMENT);
};
DRALM_TABLE(ACHIEVEMENT);
using DICT_ACHIEVEMENT = TableHolder<ACHIEVEMENT>;

/// For the designers only: the game never loads this table.
struct ACHIEVEMENT_TYPE_DATA final {
    int ID = 0;
    RecordText NAME;
    RecordText DESCRIPTION;
    RecordText COMMENT;

    DRALM_RECORD_FIELDS(ID, NAME, DESCRIPTION, COMMENT);
};
DRALM_TABLE(ACHIEVEMENT_TYPE);

}  // namespace dralm
