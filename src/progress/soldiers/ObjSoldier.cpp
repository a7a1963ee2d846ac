/*
 * Keeps the model, the current upgrade row and the next row with its price for one soldier type,
 * and moves it up one row at a time. KindOf picks the table, the unlock constant and the log text
 * by type. Level and stats are read from the current row and are 0 without one. The mage also
 * hands out its first skills through the shop catalogue, so they may have to wait until that is
 * built.
 */
#include "progress/soldiers/ObjSoldier.h"

#include "frame/log/Debugger.h"
#include "progress/player/ObjPlayer.h"
#include "progress/player/RequireChain.h"
#include "progress/save/SaveRecords.h"
#include "progress/shop/ShopDataHelper.h"
#include "tables/ExcelConstantHelper.h"
#include "tables/Tables.h"

namespace dralm {
namespace {

/// All that tells the three types apart.
struct Kind {
    const OrderedMap<int, UpgradeRow>& upgrades;
    EExcelConstantID unlockLevel;
    const char* upgradeLogFormat;
};

Kind KindOf(ESoldierType type) {
    switch (type) {
    case ESoldierType::Infantry:
        return {DICT_UPGRADE_INFANTRY::Para(), EExcelConstantID::SOLDIER_UNLOCK_INFANTRY_LEVEL,
                "[pruv] 步兵属性升级！当前等级：{0}"};
    case ESoldierType::Archer:
        return {DICT_UPGRADE_ARCHER::Para(), EExcelConstantID::SOLDIER_UNLOCK_ARCHER_LEVEL,
                "[pruv] 弓兵属性升级！当前等级：{0}"};
    default:
        return {DICT_UPGRADE_MAGE::Para(), EExcelConstantID::SOLDIER_UNLOCK_MAGE_LEVEL,
                "[pruv] 法师属性升级！当前等级：{0}"};
    }
}

}  // namespace

void ObjSoldier::LoadData(const Storage_Soldier& storage) {
    SetSoldierID(storage.m_soliderID);
    m_excelData = FindUpgradeRow(storage.m_levelID);
    // Needs m_excelData from the line above, as the search starts from the current LevelID.
    GetNextLevelData();
    m_typeUnlockInLevel = ExcelConstantHelper::GetIntData(KindOf(m_soldierType).unlockLevel);
}

int ObjSoldier::LevelID() const {
    return m_excelData ? m_excelData->ID : 0;
}

int ObjSoldier::CurLevel() const {
    return m_excelData ? m_excelData->LEVEL : 0;
}

float ObjSoldier::HP() const {
    return m_excelData ? m_excelData->HP : 0;
}

float ObjSoldier::Attack() const {
    return m_excelData ? m_excelData->ATTACK : 0;
}

void ObjSoldier::Upgrade() {
    if (!CanUpgrade()) {
        return;
    }
    // The step comes first: searching before it would find the same row again as the next one.
    m_excelData = m_nextExcelData;
    GetNextLevelData();
    Debugger::Log(KindOf(m_soldierType).upgradeLogFormat, CurLevel());
}

const UpgradeRow* ObjSoldier::FindUpgradeRow(int id) const {
    return KindOf(m_soldierType).upgrades.Find(id);
}

void ObjSoldier::SetSoldierID(int soldierID) {
    m_soldierID = soldierID;
    m_soldierExcelData = DICT_SOLDIERS::Para().Find(soldierID);
}

// Adds and selects the first model of this type that the current upgrade row unlocks. Both sides
// of the comparison are row ids. Without a match the model stays as it was.
void ObjSoldier::SetDefaultSoldierID() {
    for (const auto& [id, row] : DICT_SOLDIERS::Para()) {
        if (row.TYPE == static_cast<int>(m_soldierType) && row.UNLOCK_LEVEL == LevelID()) {
            Player().AddItem(id, 1);
            SetSoldierID(id);
            return;
        }
    }
}

void ObjSoldier::GetNextLevelData() {
    m_nextExcelData = FindRowAfter(KindOf(m_soldierType).upgrades, LevelID());
    // A price of 0 can also mean that there is no next row.
    m_upgradePrice = m_nextExcelData ? GoldPrice(m_nextExcelData->UNLOCK_NEED_GOLD) : 0;
}

void ObjSoldierMage::Upgrade() {
    if (!CanUpgrade()) {
        return;
    }
    ObjSoldier::Upgrade();
    // Keeps an older debt: a mage who reaches level 2 before the catalogue is built still gets the
    // skills later, from ShopDataHelper::Init.
    m_isOwedSkills = m_isOwedSkills || CurLevel() == 1;
    GiveOwedSkills();
}

void ObjSoldierMage::GiveOwedSkills() {
    if (!m_isOwedSkills || !ShopDataHelper::IsBuilt()) {
        return;
    }
    // Cleared before the purchases, so a further call returns at once.
    m_isOwedSkills = false;
    for (const auto& [id, skill] : Player().m_skillManager.m_skills) {
        UIShopItemData* entry = ShopDataHelper::GetShopItemDataWithItemID(EShopType::Skill, id);
        if (entry && skill.RequireMageLevelID() == 0) {
            entry->BuyItem();
            // BuyItem marks what it grants as new, so the mark can only be removed afterwards.
            entry->SetNotNew();
        }
    }
}

}  // namespace dralm
