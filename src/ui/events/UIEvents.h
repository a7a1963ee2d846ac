// The records with which windows tell each other what to show.
#pragma once

#include "engine/core/Math.h"
#include "frame/events/GameEvent.h"
#include "progress/items/ObjItem.h"
#include "progress/shop/UIShopItemData.h"
#include "progress/soldiers/ESoldierType.h"

namespace dralm {

class ObjLevel;

// Whether a flight starts at a point of the 3D world or of the canvases.
DRALM_ENUM(EFlyItemFrom, Default = 0, UI = 1);

// The counter at which a flight ends.
DRALM_ENUM(EFlyItemTarget, GameCollectGold = 0, GameWinGold = 1, GameLoseGold = 2);

struct ShowFlyItemEvent : GameEvent {
    ShowFlyItemEvent(ObjItem item, const Vec3& fromWPos, EFlyItemFrom from, EFlyItemTarget target,
                     bool flyManyTimes, Action onFinish)
        : GameEvent(EEventType::FlyItem), m_item(std::move(item)), m_fromWPos(fromWPos),
          m_from(from), m_target(target), m_onFinish(std::move(onFinish)),
          m_flyManyTimes(flyManyTimes) {}
    ShowFlyItemEvent(ObjItem item, const Vec3& fromWPos, EFlyItemFrom from, EFlyItemTarget target,
                     Action onFinish)
        : ShowFlyItemEvent(std::move(item), fromWPos, from, target, false, std::move(onFinish)) {}

    ObjItem m_item;
    Vec3 m_fromWPos;
    EFlyItemFrom m_from;
    EFlyItemTarget m_target;
    Action m_onFinish;
    bool m_flyManyTimes;
};

struct ShowLevelDetailArgs : GameEvent {
    explicit ShowLevelDetailArgs(ObjLevel* level)
        : GameEvent(EEventType::Levels_ShowDetail), m_levelObjData(level) {}

    ObjLevel* m_levelObjData;
};

struct ShowUnlockMonsterEvent : GameEvent {
    ShowUnlockMonsterEvent(UIShopItemData* monster, Action onClosed)
        : GameEvent(EEventType::UnlockMonster_Show), m_unlockMonsterItem(monster),
          m_onClosed(std::move(onClosed)) {}

    UIShopItemData* m_unlockMonsterItem;
    Action m_onClosed;
};

struct ShowUnlockSoldierEvent : GameEvent {
    ShowUnlockSoldierEvent(ESoldierType soldierType, Action onClosed)
        : GameEvent(EEventType::UnlockSoldier_Show), m_soldierType(soldierType),
          m_onClosed(std::move(onClosed)) {}

    ESoldierType m_soldierType;
    Action m_onClosed;
};

/// What happens to an entry in a shop. No window listens at present.
template <EEventType Key> struct ShopItemArgs : GameEvent {
    ShopItemArgs(EShopType shopType, UIShopItemData* shopItemData)
        : GameEvent(Key), m_shopType(shopType), m_shopItemData(shopItemData) {}

    EShopType m_shopType;
    UIShopItemData* m_shopItemData;
};

using Shop_SelectShopItemArgs = ShopItemArgs<EEventType::Shop_SelectShopItem>;
using Shop_UnlockShopItemArgs = ShopItemArgs<EEventType::Shop_UnlockShopItem>;

}  // namespace dralm
