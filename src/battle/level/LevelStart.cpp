/*
 * Asks for a level through events; a start enters the Game state before its event is raised, a
 * restart switches no state.
 */
#include "battle/level/LevelStart.h"

#include "frame/events/EventManager.h"
#include "frame/root/GameRoot.h"

namespace dralm::CommonHelper {

void StartLevel(const LEVEL_DATA* levelData, ELoadLevelOnNoSelect loadLevelOnNoSelect) {
    GameRoot::SwitchToState(EGameStateType::Game);
    RaiseEvent<StartLevelArgs>(levelData, loadLevelOnNoSelect);
}

void ReStartLevel() {
    RaiseEvent<ReStartLevelArgs>();
}

}  // namespace dralm::CommonHelper
