/*
 * Ties a run's data to the hub's result events. Init subscribes and creates the data; a win or
 * loss is then booked into it before the event bus is told, so bus listeners can read the finished
 * result.
 */
#include "battle/level/GameController.h"

#include "battle/hub/DralmGameControl.h"
#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"

namespace dralm {

DRALM_COMPONENT(GameController);

void GameController::Init() {
    Debugger::Log("[pruv] 初始化游戏");
    // Without a hub the data is still created, but no result will reach it.
    if (const Ref<DralmGameControl> hub = DralmGameControl::Existing()) {
        hub->OnGameWin.Add(this, &GameController::GameWin);
        hub->OnGameLose.Add(this, &GameController::GameLose);
    }
    InitGameData();
}

void GameController::InitGameData() {
    Debugger::Log("[pruv] 初始化游戏数据");
    // A new run gets a new object, so results of the last run cannot leak into it; holders of the
    // old pointer keep the old data.
    m_gameData = std::make_shared<GameData>();
    m_gameData->SetLevelGameData();
}

void GameController::OnClickGameStart() {
    Debugger::Log("[pruv] GameController.OnClickGameStart()  点击开始");
    OnClickStart.Raise();
    GameStart();
}

void GameController::GameStart() {
    Debugger::Log("[pruv] GameController.GameStart()  游戏开始");
    RaiseEvent(EEventType::Game_ClickStart);
}

void GameController::GameWin() {
    Debugger::Log("[pruv] GameController.GameWin()  游戏胜利");
    m_gameData->OnGameWin();
    RaiseEvent(EEventType::Game_Win);
}

void GameController::GameLose() {
    Debugger::Log("[pruv] GameController.GameLose()  游戏失败");
    m_gameData->OnGameLose();
    RaiseEvent(EEventType::Game_Lose);
}

}  // namespace dralm
