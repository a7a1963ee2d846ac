/*
 * Ties the parts of the player's state together: loads them from one save record, runs their entry
 * hooks, and routes item changes, unlocks and selections to the part concerned. Ownership of
 * roles, skills and monsters is a count of at least 1 in the bag, which is checked before one is
 * selected. Item changes made through the EItemId overloads also raise an event with the new
 * count.
 */
#include "progress/player/ObjPlayer.h"

#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"
#include "progress/items/UpdateItemCountArgs.h"
#include "progress/player/Saturating.h"
#include "progress/save/SaveRecords.h"
#include "progress/shop/ShopEntries.h"
#include "tables/text/TolvarTextLocalization.h"

namespace dralm {
namespace {

// Monsters have no upgrades.
constexpr float MonsterMaxHp = 500;
constexpr float MonsterAttack = 50;

}  // namespace

void ObjPlayer::LoadData(const Storage_Player& storage) {
    Debugger::Log("[pruv] ObjPlayer.LoadData()");
    m_playerName = storage.m_playerName;
    m_time.LoadData(storage.m_time);
    m_exp.LoadData(storage.m_exp);
    m_bag.LoadData(storage.m_bag);
    m_levelMgr.LoadData(storage.m_levelMgr);
    m_guideManager.LoadData(storage.m_guideManager);
    m_offline.LoadData(storage.m_offline);
    m_advertise.LoadData(storage.m_advertise);
    m_soldierMgr.LoadData(storage.m_soldierMgr);
    m_skillManager.LoadData(storage.m_skillMgr);
    m_monsterMgr.LoadData(storage.m_monsterMgr);
    m_roleMgr.LoadData(storage.m_roleMgr);

    Debugger::Log("[vrom]登录时间类型:{0}", m_time.EnterGameType());
    // The hooks run once every part is loaded, and the special ones before OnEnterGame. In the
    // reverse order, a first start would wipe the interstitial unlock time that OnEnterGame had
    // just set.
    if (m_time.EnterGameType() == EEnterGameType::Morrow) {
        OnMorrowEnterGame();
    } else if (m_time.EnterGameType() == EEnterGameType::FirstTime) {
        OnFirstEnterGame();
    }
    OnEnterGame();
}

const std::string& ObjPlayer::PlayerName() const {
    // A missing name and an empty one are treated alike. The default is filled in by OnEnterGame.
    return m_playerName && !m_playerName->empty() ? *m_playerName : m_defaultPlayerName;
}

void ObjPlayer::SetDefaultPlayerName() {
    m_defaultPlayerName = TolvarTextLocalization::GetTranslageText("Player");
}

void ObjPlayer::AddItem(EItemId itemID, double count) {
    // The cast selects the int overload; without it this method would call itself forever.
    AddItem(static_cast<int>(itemID), count);
    AnnounceCount(itemID);
}

void ObjPlayer::AddItem(const ObjItem* addItem) {
    if (addItem) {
        AddItem(addItem->ItemID(), addItem->Count());
    }
}

bool ObjPlayer::ReduceItem(EItemId itemID, double count) {
    // A failed reduction raises no event and is reported to the caller.
    if (!ReduceItem(static_cast<int>(itemID), count)) {
        return false;
    }
    AnnounceCount(itemID);
    return true;
}

bool ObjPlayer::ReduceItem(int itemID, double count, int type) {
    return m_bag.ReduceItem(itemID, count, type);
}

bool ObjPlayer::ReduceItem(const ObjItem* reduceItem) {
    // A null item counts as a failed payment, not as a free one.
    return reduceItem && ReduceItem(reduceItem->ItemID(), reduceItem->Count());
}

bool ObjPlayer::HasEnoughItem(int itemID, double count) const {
    return m_bag.HasEnoughCount(itemID, count);
}

// Reports progress from the last unlocked monster's price to the next one's, not from zero. With
// prices of 100 and 250, going from 130 to 180 chips reports 30, then 80, of a target of 150. The
// chips are only added here, not spent.
UnlockMonsterResult ObjPlayer::AddMonsterChip(int addChipCount) {
    const UIShopItemData* last = m_monsterMgr.GetLastUnlockedMonsterItem();
    const int base = last ? TruncateToInt(last->Price().Count()) : 0;
    const auto beyondBase = [base](double chips) {
        return SaturatedDifference(TruncateToInt(chips), base);
    };

    UnlockMonsterResult result;
    result.m_preChipCount = beyondBase(GetItemCount(EItemId::MonsterChips));
    AddItem(EItemId::MonsterChips, addChipCount);
    result.m_curChipCount = beyondBase(GetItemCount(EItemId::MonsterChips));
    // When no monster is left to unlock, the item, the flag and the target keep their defaults.
    if (UIShopItemData* next = m_monsterMgr.GetNextUnlockMonster()) {
        result.m_monsterShopItem = dynamic_cast<UIMonsterShopItemData*>(next);
        result.m_hasNewMonster = next->CanUnlock();
        result.m_targetChopCount = beyondBase(next->Price().Count());
    }
    return result;
}

bool ObjPlayer::UnlockItem(int itemID) {
    // Something already owned is not added again, and false tells the caller that nothing was
    // unlocked.
    if (HasEnoughItem(itemID, 1)) {
        return false;
    }
    AddItem(itemID, 1);
    return true;
}

bool ObjPlayer::UnlockRole(int roleID) {
    if (!UnlockItem(roleID)) {
        return false;
    }
    // Reached only for a newly unlocked role, so the role manager is not told twice about one that
    // is owned.
    m_roleMgr.OnUnlockRole(roleID);
    return true;
}

void ObjPlayer::SetUseRole(int roleID) {
    // A role that is not owned is ignored silently and the current selection stays. Skills and
    // monsters follow the same rule.
    if (HasEnoughItem(roleID, 1)) {
        m_roleMgr.SelectRole(roleID);
    }
}

void ObjPlayer::SetUseSkill(int skillID) {
    if (HasEnoughItem(skillID, 1)) {
        m_skillManager.SetUsingSkill(skillID);
    }
}

void ObjPlayer::SetUseMonster(int monsterID) {
    if (HasEnoughItem(monsterID, 1)) {
        m_monsterMgr.SetMonsterUsing(monsterID);
    }
}

int ObjPlayer::GetUsingSoldierID(ESoldierType type) {
    const ObjSoldier* soldier = m_soldierMgr.FindSoldier(type);
    return soldier ? soldier->SoldierID() : 0;
}

float ObjPlayer::GetSoldierMaxHp(ESoldierType type) {
    if (const ObjSoldier* soldier = m_soldierMgr.FindSoldier(type)) {
        return soldier->HP();
    }
    // The fixed value applies only when the manager has no soldier of this type; types other than
    // Monster then get 0.
    return type == ESoldierType::Monster ? MonsterMaxHp : 0;
}

float ObjPlayer::GetSoldierAttack(ESoldierType type) {
    if (const ObjSoldier* soldier = m_soldierMgr.FindSoldier(type)) {
        return soldier->Attack();
    }
    return type == ESoldierType::Monster ? MonsterAttack : 0;
}

void ObjPlayer::OnCompletedLevel(int levelID) {
    m_levelMgr.OnLevelCompleted(levelID);
    m_monsterMgr.OnLevelCompleted(levelID);
}

void ObjPlayer::OnFirstEnterGame() {
    Debugger::Log("[pruv] ObjPlayer.OnFirstEnterGame()");
    m_bag.OnFirstEnterGame();
    m_exp.OnFirstEnterGame();
    m_guideManager.OnFirstEnterGame();
    m_advertise.OnFirstEnterGame();
}

void ObjPlayer::OnMorrowEnterGame() {
    Debugger::Log("[vrom] ObjPlayer.OnMorrowEnterGame()");
    m_advertise.OnMorrowEnterGame();
}

void ObjPlayer::OnEnterGame() {
    Debugger::Log("[pruv] ObjPlayer.OnEnterGame()");
    SetDefaultPlayerName();
    m_bag.OnEnterGame();
    m_exp.OnEnterGame();
    // May raise OfflineReward_Show at once, before the levels, adverts, roles and soldiers below
    // have had their entry hooks.
    m_offline.OnEnterGame(m_time.OfflineTimes());
    m_levelMgr.OnEnterGame();
    m_advertise.OnEnterGame();
    m_roleMgr.OnEnterGame();
    m_soldierMgr.OnEnterGame();
}

void ObjPlayer::AnnounceCount(EItemId itemID) const {
    // Reads the count from the bag at this moment, so call it only after the change has been made.
    RaiseEvent<UpdateItemCountArgs>(static_cast<int>(itemID), GetItemCount(itemID));
}

}  // namespace dralm
