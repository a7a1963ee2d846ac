/*
 * Ties the frame's two events to the tables and the offline reward, and on entry brings the
 * player's data up and moves on to the home state.
 */
#include "app/startup/InitialGameSys.h"

#include "frame/clock/CommonTimeMgr.h"
#include "frame/root/GameRoot.h"
#include "progress/player/GamePlayer.h"
#include "progress/reddots/RedDotHelper.h"
#include "progress/save/GameSaver.h"
#include "progress/shop/ShopDataHelper.h"
#include "services/analytics/GameDataManager.h"
#include "tables/icons/IconHelper.h"
#include "tables/loading/DataInit.h"

namespace dralm {

DRALM_COMPONENT(InitialGameSys);

void InitialGameSys::SysInitial() {
    GameSystem::SysInitial();
    // Set after the base's own initialisation, so that this value stands whatever the base does.
    SysNeedReady = false;

    // The frame knows neither the tables nor the player, so its two calls upwards are tied here.
    GameRoot::OnInitialed().Add(this, [] { DataInit::Init(); });
    CommonTimeMgr::OnBackFromBackground().Add(
        this, [](float secondsAway) { Player().m_offline.CalculateOfflineReward(secondsAway); });
}

bool InitialGameSys::SysEnter() {
    const ExcelDataHelper icons;
    GameSaver::Instance().Load();
    ShopDataHelper::Init();
    GameDataManager::Instance()->SetAccount("", "", "Dralm", "None");
    RedDotHelper::InitRedDotManager();
    // Comes last, when the save, the shop data and the red dots have been set up for the screens
    // that follow.
    GameRoot::SwitchToState(EGameStateType::MainHome);
    return false;
}

void InitialGameSys::LoadAccount(const csproto::CSGamePlayer& account) {
    GamePlayer::Instance().Init(account);
}

}  // namespace dralm
