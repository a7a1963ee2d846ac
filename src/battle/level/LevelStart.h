// How the rest of the game asks for a level.
#pragma once

#include "frame/events/GameEvent.h"
#include "frame/utilities/CommonHelper.h"

namespace dralm {

struct LEVEL_DATA;

class StartLevelArgs : public GameEvent {
public:
    StartLevelArgs(const LEVEL_DATA* level, ELoadLevelOnNoSelect onNoSelect)
        : GameEvent(EEventType::StartLevel), LevelExcelData(level),
          LoadLevelOnNoSelect(onNoSelect) {}

    const LEVEL_DATA* const LevelExcelData;  // may be null
    const ELoadLevelOnNoSelect LoadLevelOnNoSelect;
};

class ReStartLevelArgs : public GameEvent {
public:
    ReStartLevelArgs() : GameEvent(EEventType::ReStartLevel) {}
};

namespace CommonHelper {

/// Switches to the Game state and loads the level.
void StartLevel(const LEVEL_DATA* levelData, ELoadLevelOnNoSelect loadLevelOnNoSelect);
/// Loads the level that was started last once more.
void ReStartLevel();

}  // namespace CommonHelper
}  // namespace dralm
