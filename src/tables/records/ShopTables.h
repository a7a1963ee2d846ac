// What the player can own, buy and be given outside the battles.
#pragma once

#include "tables/records/Table.h"

namespace dralm {

struct ITEMS_DATA final {
    int ID = 0;
    RecordText NAME;
    RecordText DESCRIPTION;
    int TYPE = 0;  // an ITEMS_TYPE id
    RecordText ATLAS;
    RecordText ICON;
    RecordText COMMENT;

    DRALM_RECORD_FIELDS(ID, NAME, DESCRIPTION, TYPE, ATLAS, ICON, COMMENT);
};
DRALM_TABLE(ITEMS);
using DICT_ITEMS = TableHolder<ITEMS>;

/// A tab of the bag; but category 9 holds the resources of the title bar.
struct ITEMS_TYPE_DATA final {
    int ID = 0;
    RecordText NAME;
    RecordText DESCRIPTION;
    RecordText ATLAS;
    RecordText ICON;
    RecordText COMMENT;

    DRALM_RECORD_FIELDS(ID, NAME, DESCRIPTION, ATLAS, ICON, COMMENT);
};
DRALM_TABLE(ITEMS_TYPE);
using DICT_ITEMS_TYPE = TableHolder<ITEMS_TYPE>;

inline constexpr int ResourceItemType = 9;

struct SHOP_DATA final {
    int ID = 0;
    RecordText NAME;
    RecordText DESCRIPTION;
    int TYPE = 0;  // a SHOP_TYPE id
    int SPEND_ITEM = 0;
    int PRICE = 0;      // chips to hold for N and R monsters, login days for SR monsters
    int SHOP_ITEM = 0;  // the hero, soldier, monster or skill on sale
    int SHOP_ITEM_PARENT = 0;
    RecordText COMMENT;

    DRALM_RECORD_FIELDS(ID, NAME, DESCRIPTION, TYPE, SPEND_ITEM, PRICE, SHOP_ITEM, SHOP_ITEM_PARENT,
                        COMMENT);
};
DRALM_TABLE(SHOP);
using DICT_SHOP = TableHolder<SHOP>;

/// A tab of a shop. Its icon is the COMMON_ICON row of the same id.
struct SHOP_TYPE_DATA final {
    int ID = 0;  // an EShopType
    RecordText NAME;
    RecordText DESCRIPTION;
    RecordText ATLAS;
    RecordText ICON;
    RecordText COMMENT;

    DRALM_RECORD_FIELDS(ID, NAME, DESCRIPTION, ATLAS, ICON, COMMENT);
};
DRALM_TABLE(SHOP_TYPE);
using DICT_SHOP_TYPE = TableHolder<SHOP_TYPE>;

/// One day of the sign-in window.
struct SIGN_ACTIVITY_DATA final {
    int ID = 0;
    RecordText NAME;
    RecordText DESCRIPTION;
    int DAY = 0;
    int REWARD_TYPE = 0;  // 1 when REWARD is an ITEMS id
    int REWARD = 0;
    int REWARD_COUNT = 0;
    RecordText COMMENT;

    DRALM_RECORD_FIELDS(ID, NAME, DESCRIPTION, DAY, REWARD_TYPE, REWARD, REWARD_COUNT, COMMENT);
};
DRALM_TABLE(SIGN_ACTIVITY);
using DICT_SIGN_ACTIVITY = TableHolder<SIGN_ACTIVITY>;

}  // namespace dralm
