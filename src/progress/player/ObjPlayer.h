#pragma once

#include <optional>
#include <string>

#include "progress/collections/ObjMonsterManager.h"
#include "progress/collections/ObjRoleManager.h"
#include "progress/collections/ObjSkillManager.h"
#include "progress/items/ObjBag.h"
#include "progress/levels/ObjLevelManager.h"
#include "progress/player/ObjAdvertise.h"
#include "progress/player/ObjExp.h"
#include "progress/player/ObjGuideManager.h"
#include "progress/player/ObjOffline.h"
#include "progress/player/ObjTime.h"
#include "progress/soldiers/ObjSoldierManager.h"

namespace dralm {

struct Storage_Player;

/// Everything that the player keeps from one run to the next. To own a role, a soldier model, a
/// skill or a monster is to have one item of its id in the bag.
class ObjPlayer {
public:
    ObjPlayer() = default;
    ObjPlayer(const ObjPlayer&) = delete;
    ObjPlayer& operator=(const ObjPlayer&) = delete;

    /// Restores the state and runs the steps of a start. Once in a run.
    void LoadData(const Storage_Player& storage);

    /// The name that the player typed, else the default one.
    const std::string& PlayerName() const;
    void SetPlayerName(const std::string& name) { m_playerName = name; }
    void SetDefaultPlayerName();

    // Only the forms that take an EItemId raise UpdateItemCount.
    void AddItem(EItemId itemID, double count);
    void AddItem(int itemID, double count) { m_bag.AddItem(itemID, count); }
    void AddItem(const ObjItem* addItem);
    bool ReduceItem(EItemId itemID, double count);
    bool ReduceItem(int itemID, double count, int type = 0);
    bool ReduceItem(const ObjItem* reduceItem);
    double GetItemCount(EItemId itemId) const { return GetItemCount(static_cast<int>(itemId)); }
    double GetItemCount(int itemID) const { return m_bag.GetItemCount(itemID); }
    ObjItem* FindItem(int itemID) { return m_bag.FindItem(itemID); }
    bool HasEnoughItem(int itemID, double count) const;

    AddExpRes AddExp(int addExp) { return m_exp.AddExp(addExp); }
    UnlockMonsterResult AddMonsterChip(int addChipCount);

    // False when the thing is owned already.
    bool UnlockItem(int itemID);
    bool UnlockRole(int roleID);
    bool UnlockSoldier(int soliderID) { return UnlockItem(soliderID); }
    bool UnlockSkill(int skillID) { return UnlockItem(skillID); }
    bool UnlockMonster(int monsterID) { return UnlockItem(monsterID); }

    // What is not owned cannot be chosen.
    void SetUseRole(int roleID);
    void SetUseSkill(int skillID);
    void SetUseMonster(int monsterID);

    // 0 when none is in use.
    int GetUsingRoleID() const { return m_roleMgr.UsingRole(); }
    int GetUsingSkillID() const { return m_skillManager.UsingSkill(); }
    int GetUsingMonsterID() const { return m_monsterMgr.UsingMonsterID(); }
    int GetUsingSoldierID(ESoldierType type);

    float GetSoldierMaxHp(ESoldierType type);
    float GetSoldierAttack(ESoldierType type);

    void OnEnterLevel(int levelID) { m_levelMgr.OnEnterLevel(levelID); }
    void OnCompletedLevel(int levelID);

    std::optional<std::string> m_playerName = "";  // absent in a save that never had one
    ObjExp m_exp;
    ObjTime m_time;
    ObjBag m_bag;
    ObjLevelManager m_levelMgr;
    ObjGuideManager m_guideManager;
    ObjOffline m_offline;
    ObjAdvertise m_advertise;
    ObjSoldierManager m_soldierMgr;
    ObjSkillManager m_skillManager;
    ObjMonsterManager m_monsterMgr;
    ObjRoleManager m_roleMgr;

private:
    void OnFirstEnterGame();
    void OnMorrowEnterGame();
    void OnEnterGame();
    void AnnounceCount(EItemId itemID) const;

    std::string m_defaultPlayerName;
};

/// The player of this run: the one that GameSaver loads and saves.
ObjPlayer& Player();

}  // namespace dralm
