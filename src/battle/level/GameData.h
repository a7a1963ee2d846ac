#pragma once

#include <memory>
#include <optional>

#include "progress/collections/ObjMonsterManager.h"
#include "progress/items/ObjItem.h"
#include "progress/levels/ObjLevelManager.h"
#include "progress/soldiers/ESoldierType.h"

namespace dralm {

class IconExcelData;
class ObjSoldier;

/// How far a win has brought the player towards the next soldier type. The levels are counted from
/// the one that unlocked the type before it.
struct UnlockSoldierTypeResult {
    bool m_hasLocking = false;
    bool m_hasNewSoldierType = false;
    ESoldierType m_unlockType{};
    int m_preLevel = 0;
    int m_curLevel = 0;
    int m_targetLevel = 0;
    std::shared_ptr<IconExcelData> m_icon;
};

/// Books the outcome of one level run into the player's state, and keeps what it booked for the
/// windows. A result that the outcome does not touch reads as "nothing happened".
class GameData {
public:
    void Init() { SetLevelGameData(); }
    /// Takes the level that was selected last.
    void SetLevelGameData();

    void OnGameWin();
    void OnGameLose();

    const LEVEL_DATA* m_levelExcel = nullptr;
    ObjLevel* m_levelObjData = nullptr;
    std::optional<ObjItem> m_gameReward;
    UnlockLevelResult m_unlockLevelRes;
    UnlockMonsterResult m_unlockMonsterRes;
    UnlockSoldierTypeResult m_unlockSoldierRes;
    bool m_isGameWin = false;

private:
    void EndGameReward(bool isWin);
    void UnlockLevel();
    void UnlockSoldier();
    void CheckUnlockSoldier(ObjSoldier& soldier);
    void UnlockMonster();
};

}  // namespace dralm
