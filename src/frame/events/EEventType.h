#pragma once

#include "engine/core/Enum.h"

namespace dralm {

// The keys of the event bus. A key's number is its position, so unused keys keep their places.
DRALM_ENUM(EEventType, GamePause, AwakeFromPauseStart, AwakeFromPauseEnd, Logout, NetDisconnected,
           Net_Disconnected, Net_Connecting, Net_Connected, Register_Show, Register_Hide,
           Account_Show, Account_Hide, Account_Update_AccountChanged, ServerList_Show,
           ServerList_Hide, ServerList_Update_ServerChanged, LoginBind_Show, LoginBind_Hide,
           LoginBind_Tips, LoginNotice_Show, LoginNotice_Hide, LoginTolvar_Show, LoginTolvar_Hide,
           LoginSDKNoUI_Show, LoginSDKNoUI_Hide, Login_Update_AccountChanged, MainHome_Show,
           MainHome_Hide, Bag_Show, Bag_Hide, Shop_Show, Shop_Hide, Shop_SelectShopItem,
           Shop_UnlockShopItem, Setting_Show, Setting_Hide, Advertise_Finished, Sign_Show,
           Sign_Hide, Sign_Receive, Sign_Double, Sign_Update, Achievement_Show, Achievement_Hide,
           Achievement_Receive, Achievement_Update, UpdateItemCount, ShowPopout, HidePopout,
           StartLevel, ReStartLevel, FlyItem, Offline_Show, Offline_Update, Debug_Show, Exp_LevelUp,
           Levels_Show, Levels_Hide, Levels_ShowDetail, OfflineReward_Show, Game_LoadFinished,
           Game_Prepare, Game_ClickStart, Game_Win, Game_Lose, GameReward_Show, UnlockSoldier_Show,
           RoleShop_Show, RoleShop_Hide, SoldierShop_Show, SoldierShop_Hide, MonsterShop_Show,
           MonsterShop_Hide, UnlockMonster_Show, SoldierUpgrade);

}  // namespace dralm
