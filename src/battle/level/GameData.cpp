/*
 * Turns the outcome of a run into progress for the player. SetLevelGameData must come first, since
 * booking a win reads the level found there. A win records the completion, pays gold, and then
 * checks levels, soldier types and monsters for unlocks; a loss pays the smaller sum. Both end
 * with a statistics report, and what was booked stays in the members.
 */
#include "battle/level/GameData.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "frame/log/Debugger.h"
#include "progress/player/ObjPlayer.h"
#include "progress/shop/ShopEntries.h"
#include "services/BrenvikInterface.h"
#include "tables/Tables.h"
#include "tables/icons/IconHelper.h"

namespace dralm {

namespace {

constexpr double WinGold = 100;
constexpr double LossGold = 30;

// The order decides which locked type a win works towards next.
std::array<ObjSoldier*, 3> SoldiersInUnlockOrder() {
    ObjSoldierManager& soldiers = Player().m_soldierMgr;
    return {&soldiers.m_infantry, &soldiers.m_archer, &soldiers.m_magician};
}

EIconId UnlockIcon(ESoldierType type) {
    switch (type) {
    case ESoldierType::Infantry:
        return EIconId::Soldier_Infantry;
    case ESoldierType::Archer:
        return EIconId::Soldier_Archer;
    default:
        return EIconId::Soldier_Magician;
    }
}

/// The number of the level that brought the newest of the player's soldier types, or 0.
int LevelOfLastUnlock() {
    int levelID = 0;
    for (const ObjSoldier* soldier : SoldiersInUnlockOrder()) {
        if (soldier->IsUnlocked()) {
            levelID = std::max(levelID, soldier->TypeUnlockInLevel());
        }
    }
    // Ids and level numbers are separate columns, so the highest unlocking id is looked up to get
    // its number.
    const LEVEL_DATA* level = DICT_LEVEL::Para().Find(levelID);
    return level ? level->LEVEL : 0;
}

void ReportStage(const char* outcome, long long stage) {
    const std::string label = Format(BrenvikEvent::Level, stage);
    // A result sends two events with the same label: the outcome itself, then the finish.
    BrenvikInterface::BrenvikEvent(BrenvikEvent::Stage, outcome, label);
    BrenvikInterface::BrenvikEvent(BrenvikEvent::Stage, BrenvikEvent::Finish, label);
}

}  // namespace

void GameData::SetLevelGameData() {
    ObjLevelManager& levels = Player().m_levelMgr;
    m_levelObjData = levels.GetLevelData(levels.LastSelectLevelID());
    // Stops here because the booking later dereferences this record unchecked.
    if (!m_levelObjData) {
        throw std::logic_error("a level runs that the player has not entered");
    }
    m_levelExcel = m_levelObjData->m_DATA;
}

void GameData::OnGameWin() {
    m_isGameWin = true;
    // The completion is booked before the rest, so the count reported at the end is read after it.
    // A loss books no completion and adds 1 instead: with 4 completed, it reports stage 5.
    Player().OnCompletedLevel(m_levelObjData->LevelID());
    EndGameReward(true);
    UnlockLevel();
    UnlockSoldier();
    UnlockMonster();
    ReportStage(BrenvikEvent::Success, Player().m_levelMgr.CompletedLevelCount());
}

void GameData::OnGameLose() {
    m_isGameWin = false;
    EndGameReward(false);
    ReportStage(BrenvikEvent::Fail, Player().m_levelMgr.CompletedLevelCount() + 1LL);
}

void GameData::EndGameReward(bool isWin) {
    // Built in place and kept, so the windows can show the same item that the player was given.
    m_gameReward.emplace(EItemId::Gold, isWin ? WinGold : LossGold);
    Player().AddItem(&*m_gameReward);
}

void GameData::UnlockLevel() {
    m_unlockLevelRes = Player().m_levelMgr.UnlockAfterWin();
}

void GameData::UnlockSoldier() {
    for (ObjSoldier* soldier : SoldiersInUnlockOrder()) {
        if (!soldier->IsUnlocked()) {
            CheckUnlockSoldier(*soldier);
            // Just the first locked type is considered, so a win unlocks at most one. With none
            // locked, the result keeps its defaults.
            return;
        }
    }
}

void GameData::CheckUnlockSoldier(ObjSoldier& soldier) {
    UnlockSoldierTypeResult& result = m_unlockSoldierRes;
    result.m_hasLocking = true;
    result.m_unlockType = soldier.SoldierType();
    result.m_icon = IconHelper::GetIcon(static_cast<int>(UnlockIcon(soldier.SoldierType())));

    // Read before the upgrade below, or a type unlocked now could become its own starting point.
    // If the last type came with level 3 and the next comes with level 8, winning level 5 gives
    // target 5, current 2 and previous 1.
    const int base = LevelOfLastUnlock();
    if (const LEVEL_DATA* target = DICT_LEVEL::Para().Find(soldier.TypeUnlockInLevel())) {
        result.m_targetLevel = target->LEVEL - base;
    }
    result.m_curLevel = m_levelExcel->LEVEL - base;
    result.m_preLevel = result.m_curLevel - 1;

    // Compared by id: the type is unlocked by winning exactly its level.
    if (soldier.TypeUnlockInLevel() == m_levelExcel->ID) {
        result.m_hasNewSoldierType = true;
        soldier.Upgrade();
        soldier.m_isNewUnlocked = true;
        soldier.SetDefaultSoldierID();
    }
}

void GameData::UnlockMonster() {
    ObjMonsterManager& monsters = Player().m_monsterMgr;
    if (!monsters.CanUnlockMonster()) {
        return;
    }
    // Chips are given only while a monster can still be unlocked; otherwise the result keeps its
    // defaults.
    m_unlockMonsterRes = Player().AddMonsterChip(m_levelExcel->MONSTER_REWARD);
    if (m_unlockMonsterRes.m_hasNewMonster) {
        // The shop item is read only once the flag reports a new monster.
        const UIShopItemData& entry = *m_unlockMonsterRes.m_monsterShopItem;
        Debugger::Log("[pruv] 可以解锁神兽：{0} ", entry.ItemName());
        monsters.OnUnlockMonster(entry.ShopItemID());
    }
}

}  // namespace dralm
