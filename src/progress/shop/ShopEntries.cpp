/*
 * Decides for each kind of shop entry when it may be unlocked, whether it is in use and how it is
 * granted. The constructors look up the player's object or the table row behind the item and keep
 * the pointer, so the player's data must be there first. Current levels, the bag and login days
 * are asked for anew on each call, while the level a skill or an N or R monster needs is worked
 * out once, at construction.
 */
#include "progress/shop/ShopEntries.h"

#include <algorithm>
#include <limits>

#include "progress/player/ObjPlayer.h"
#include "tables/ExcelConstantHelper.h"
#include "tables/Tables.h"

namespace dralm {
namespace {

// Stands for a level out of reach, and caps the count of wins.
constexpr int Never = std::numeric_limits<int>::max();

}  // namespace

UIRoleShopItemData::UIRoleShopItemData(const SHOP_DATA& row)
    : UIShopItemData(row), m_roleData(Player().m_roleMgr.FindData(row.SHOP_ITEM)) {}

bool UIRoleShopItemData::IsUsing() const {
    return !m_roleData || m_roleData->IsUsing();
}

void UIRoleShopItemData::UseItem() {
    Player().SetUseRole(ShopItemID());
}

bool UIRoleShopItemData::Grant() {
    return Player().UnlockRole(ShopItemID());
}

UISoldierShopItemData::UISoldierShopItemData(const SHOP_DATA& row)
    : UIShopItemData(row), m_soldierData(DICT_SOLDIERS::Para().Find(row.SHOP_ITEM)) {
    if (!m_soldierData) {
        return;
    }
    m_showRoomIndex = m_soldierData->SHOW_MODEL;
    m_soldier = Player().m_soldierMgr.FindSoldier(static_cast<ESoldierType>(m_soldierData->TYPE));
    // UNLOCK_LEVEL is the id of an upgrade row, not a level number. It is sought in the table of
    // this soldier's type, and UnlockLevel then reads the level from the row.
    m_upgradeData = m_soldier ? m_soldier->FindUpgradeRow(m_soldierData->UNLOCK_LEVEL) : nullptr;
}

bool UISoldierShopItemData::CanUnlock() const {
    return m_soldier && m_soldier->CurLevel() >= UnlockLevel();
}

bool UISoldierShopItemData::IsUsing() const {
    return m_soldier && m_soldier->SoldierID() == ShopItemID();
}

void UISoldierShopItemData::UseItem() {
    if (m_soldier) {
        m_soldier->SetSoldierID(ShopItemID());
    }
}

int UISoldierShopItemData::UnlockLevel() const {
    return m_upgradeData ? m_upgradeData->LEVEL : Never;
}

bool UISoldierShopItemData::Grant() {
    return Player().UnlockSoldier(ShopItemID());
}

UISkillShopItemData::UISkillShopItemData(const SHOP_DATA& row)
    : UIShopItemData(row), m_skillData(Player().m_skillManager.GetSkillData(row.SHOP_ITEM)) {
    if (!m_skillData) {
        return;
    }
    m_showRoomIndex = m_skillData->m_excelData->SHOW_MODEL;
    const UpgradeRow* needed = DICT_UPGRADE_MAGE::Para().Find(m_skillData->RequireMageLevelID());
    m_needMagicianLevel = needed ? needed->LEVEL : 0;
}

bool UISkillShopItemData::CanUnlock() const {
    const int mageLevel = Player().m_soldierMgr.m_magician.CurLevel();
    // A mage at level 0 unlocks nothing, even a skill whose needed level is 0 because it names no
    // upgrade row.
    return m_skillData && mageLevel != 0 && mageLevel >= m_needMagicianLevel;
}

bool UISkillShopItemData::IsUsing() const {
    return m_skillData && m_skillData->IsUsing();
}

void UISkillShopItemData::UseItem() {
    Player().SetUseSkill(ShopItemID());
}

bool UISkillShopItemData::Grant() {
    return Player().UnlockSkill(ShopItemID());
}

MonsterShopEntry::MonsterShopEntry(const SHOP_DATA& row)
    : UIShopItemData(row), m_monsterData(Player().m_monsterMgr.GetMonsterData(row.SHOP_ITEM)) {
    m_showRoomIndex = m_monsterData ? m_monsterData->m_excelData->SHOW_MODLE : 0;
}

bool MonsterShopEntry::IsUsing() const {
    return m_monsterData && m_monsterData->IsUsing();
}

void MonsterShopEntry::UseItem() {
    Player().SetUseMonster(ShopItemID());
}

bool MonsterShopEntry::Grant() {
    return Player().UnlockMonster(ShopItemID());
}

UIMonsterShopItemData::UIMonsterShopItemData(const SHOP_DATA& row)
    : MonsterShopEntry(row),
      m_unlockLevel(CalculateUnlockLevel(
          row.PRICE, ExcelConstantHelper::GetIntData(EExcelConstantID::MONSTER_UNLOCK_LEVEL))) {}

// The bag alone decides; the calculated UnlockLevel is not consulted.
bool UIMonsterShopItemData::CanUnlock() const {
    return IsUnlocked() || Player().HasEnoughItem(Price().ItemID(), Price().Count());
}

// Walks the levels in table order, adding rewards from the start level on, and skips rounds by
// division. Take rewards 2, 3, 5, a start at the second level and a need of 58. The first walk
// gains 8 in 3 wins, leaving 50. The next gains 10, so (50 - 10) / 10 = 4 rounds are booked at
// once: 10 are missing after 15 wins. The last walk reaches them at win 18. A need of 0 is met at
// the start level itself.
int UIMonsterShopItemData::CalculateUnlockLevel(int need, int startLevelID, bool started) {
    const auto& levels = DICT_LEVEL::Para();
    std::int64_t missing = need;
    std::int64_t wins = 0;
    while (wins < Never) {
        const bool isWholeRound = started;
        std::int64_t gained = 0;
        // A negative reward can pull the total below an earlier sum, so the highest sum tells
        // whether a round can reach the price.
        std::int64_t peak = 0;
        for (const auto& [id, level] : levels) {
            ++wins;
            started = started || id == startLevelID;
            gained += started ? level.MONSTER_REWARD : 0;
            peak = std::max(peak, gained);
            if (started && gained >= missing) {
                return static_cast<int>(std::min<std::int64_t>(wins, Never));
            }
        }
        // Gives up if the start level was not met or a whole round gains nothing. A partial first
        // round may gain nothing and still be followed by one that pays.
        if (!started || (isWholeRound && gained <= 0)) {
            break;
        }
        // Whole rounds are all alike, so those that cannot reach the price need not be walked.
        const std::int64_t rounds =
            isWholeRound ? std::max<std::int64_t>((missing - peak) / gained, 1) : 1;
        missing -= rounds * gained;
        wins += (rounds - 1) * std::ssize(levels);
    }
    return Never;
}

bool UIRareMonsterShopItemData::CanUnlock() const {
    return IsUnlocked() || UnlockDay() <= Player().m_time.TotalLoginDays();
}

// For these rows PRICE is a day number: with 7, the entry opens once the login days total 7.
int UIRareMonsterShopItemData::UnlockDay() const {
    return m_shopExcelData->PRICE;
}

}  // namespace dralm
