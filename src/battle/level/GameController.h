#pragma once

#include <memory>

#include "battle/level/GameData.h"
#include "frame/root/Singleton.h"

namespace dralm {

/// One run of a level, from the press of the start button to the booking of its result.
class GameController : public GlimtSingleton<GameController> {
public:
    using GameStateEvent = Event<>;

    /// Once the level's scenes have loaded.
    void Init();
    void InitGameData();
    void OnClickGameStart();
    void GameStart();

    std::shared_ptr<GameData> m_gameData;
    /// Raised before the event bus hears of the press.
    GameStateEvent OnClickStart;

private:
    void GameWin();
    void GameLose();
};

}  // namespace dralm
