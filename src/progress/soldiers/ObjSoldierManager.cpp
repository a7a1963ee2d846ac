/*
 * Moves the player's three soldier types forward: it loads them from the save, unlocks the ones
 * tied to a level and upgrades them on request. Unlocking and upgrading share UpgradeWithModel,
 * because a type counts as locked while its LevelID is 0 and its first upgrade is what ends that.
 */
#include "progress/soldiers/ObjSoldierManager.h"

#include "frame/log/Debugger.h"
#include "progress/player/ObjPlayer.h"
#include "progress/save/SaveRecords.h"

namespace dralm {
namespace {

// The model is looked up after the upgrade, since SetDefaultSoldierID goes by the current upgrade
// row. A model already in use stays.
void UpgradeWithModel(ObjSoldier& soldier) {
    soldier.Upgrade();
    if (soldier.SoldierID() == 0) {
        soldier.SetDefaultSoldierID();
    }
}

}  // namespace

void ObjSoldierManager::LoadData(const Storage_SoldierManager& storage) {
    m_archer.LoadData(storage.m_archer);
    m_infantry.LoadData(storage.m_infantry);
    m_magician.LoadData(storage.m_magician);
}

void ObjSoldierManager::OnEnterGame() {
    ObjLevelManager& levels = Player().m_levelMgr;
    const ObjLevel* level = levels.GetLevelData(levels.LastSelectLevelID());
    // A level that is not found is treated like a completed one.
    if (!level || level->IsCompleted()) {
        CheckSoldierCanUnlock(levels.LastSelectLevelID());
    }
}

void ObjSoldierManager::CheckSoldierCanUnlock(int levelID) {
    const auto check = [levelID](ObjSoldier& soldier, const char* logText) {
        // Types that are already unlocked are passed over, so winning the level again does not
        // upgrade them.
        if (!soldier.IsUnlocked() && soldier.TypeUnlockInLevel() == levelID) {
            UpgradeWithModel(soldier);
            Debugger::Log(logText);
        }
    };
    check(m_infantry, "[pruv] 解锁步兵");
    check(m_archer, "[pruv] 解锁弓兵");
    check(m_magician, "[pruv] 解锁法师");
}

ObjSoldier* ObjSoldierManager::FindSoldier(ESoldierType type) {
    switch (type) {
    case ESoldierType::Archer:
        return &m_archer;
    case ESoldierType::Infantry:
        return &m_infantry;
    case ESoldierType::Magician:
        return &m_magician;
    default:
        return nullptr;
    }
}

void ObjSoldierManager::UpgradeSoldierInfantry() {
    UpgradeWithModel(m_infantry);
}

void ObjSoldierManager::UpgradeSoldierArcher() {
    UpgradeWithModel(m_archer);
}

void ObjSoldierManager::UpgradeSoldierMage() {
    UpgradeWithModel(m_magician);
}

}  // namespace dralm
