/*
 * Holds the single player state and guards the order of loading and saving.
 */
#include "progress/save/GameSaver.h"

#include "frame/log/Debugger.h"
#include "progress/save/GameSaverStorage.h"

namespace dralm {

ObjPlayer& Player() {
    return GameSaver::Instance().Recoder();
}

void GameSaver::Load() {
    if (m_alreadyLoad) {
        return;
    }
    // Set before the work, so a load that throws is not repeated and saving stays off.
    m_alreadyLoad = true;
    Debugger::LogDebug("[pruv] 加载游戏数据记录");
    m_recoder.LoadData(GameSaverStorage::Load());
    m_canSave = true;
}

void GameSaver::Save() {
    if (!m_canSave) {
        return;
    }
    Debugger::LogDebug("[pruv] 保存游戏数据记录");
    // Must come first, as the record is built from this state.
    m_recoder.m_time.BeforeSaveDataToStorage();
    GameSaverStorage::Save(&m_recoder);
}

}  // namespace dralm
