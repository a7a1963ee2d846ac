/*
 * Draws the strip for the chapter of the last selected level. OnFirstRun sets the title, works out
 * which win numbers the chapter's levels stand for, gets the monsters unlocked in that range, and
 * pairs them with the levels before SpawnLevelItems creates the items. CalculateUnlockLevelID maps
 * a win number back to a level id, also when the campaign is being repeated.
 */
#include "ui/campaign/UILevelProgress.h"

#include <deque>
#include <limits>

#include "frame/utilities/CommonHelperUI.h"
#include "progress/player/ObjPlayer.h"
#include "progress/shop/ShopDataHelper.h"
#include "tables/ExcelConstantHelper.h"
#include "tables/records/LevelTables.h"
#include "tables/text/TolvarTextLocalization.h"

namespace dralm {

namespace {

// Ties a monster's icon to the level where it is unlocked; a levelID of 0 means that no level
// unlocks it.
struct MonsterMark {
    int levelID = 0;
    std::shared_ptr<IconExcelData> icon;
};

/// The monsters that are unlocked with the wins of these numbers, in the order of the shop.
std::deque<MonsterMark> MonstersUnlockedBetween(std::int64_t firstWin, std::int64_t lastWin) {
    const int startLevelID =
        ExcelConstantHelper::GetIntData(EExcelConstantID::MONSTER_UNLOCK_LEVEL);
    std::deque<MonsterMark> marks;
    for (const UIShopItemData* entry :
         ShopDataHelper::GetShopItemsOfTypes({EShopType::Monster_N, EShopType::Monster_R})) {
        const auto* monster = dynamic_cast<const UIMonsterShopItemData*>(entry);
        // Both ends count, so firstWin 10 and lastWin 14 cover five wins. An entry that is not a
        // monster item gives null in the cast and is skipped.
        if (monster && monster->UnlockLevel() >= firstWin && monster->UnlockLevel() <= lastWin) {
            const int price = TruncateToInt(monster->Price().Count());
            marks.push_back({UILevelProgress::CalculateUnlockLevelID(price, false, startLevelID),
                             monster->ItemIcon()});
        }
    }
    return marks;
}

}  // namespace

DRALM_COMPONENT(UILevelProgress);

void UILevelProgress::Describe(Fields& fields) {
    fields("m_levelNameTx", m_levelNameTx);
    fields("m_itemsGrid", m_itemsGrid);
    fields("m_itemPrefab", m_itemPrefab);
}

void UILevelProgress::OnCreate() {
    // Removes what the grid already holds, so that only the items spawned from OnFirstRun remain.
    CommonHelper::DestroyChildren(m_itemsGrid);
}

void UILevelProgress::OnFirstRun() {
    ObjLevelManager& campaign = Player().m_levelMgr;
    // The number of the next win: with 11 levels completed it is 12.
    const std::int64_t number = std::int64_t{campaign.CompletedLevelCount()} + 1;
    const ObjLevel* current = campaign.GetLevelData(campaign.LastSelectLevelID());
    // Until the campaign is won a level goes by its own number, whatever was played again before
    // it; the replay cycle after it counts on with the wins.
    const bool campaignOpen = current && current->m_DATA && campaign.FindOpenLevel();
    SetLevelName(campaignOpen ? current->m_DATA->LEVEL : number);
    // The title is set before this exit, so it shows a number even when there is no current level
    // to build a strip from.
    if (!current || !current->m_DATA) {
        return;
    }
    const std::vector<ObjLevel*> levels = campaign.FindLevelsInChapter(current->m_DATA->CHAPTER_ID);
    // Steps back from the next win by the levels that precede the current one in its chapter. With
    // number 12 and the current level third of five, first is 12 - 2 = 10 and the range below ends
    // at 10 + 5 - 1 = 14.
    const std::int64_t first =
        number - std::ranges::count_if(levels, [current](const ObjLevel* level) {
            return level->LevelID() < current->LevelID();
        });
    std::deque<MonsterMark> monsters =
        MonstersUnlockedBetween(first, first + std::ssize(levels) - 1);

    std::vector<UILevelProgressItemData> marks;
    for (const ObjLevel* level : levels) {
        UILevelProgressItemData& mark = marks.emplace_back(*level);
        // Only the front entry is compared, so the pairing counts on marks that come in the order
        // of the levels. If two monsters share a level, both are taken off and the later icon
        // stays.
        while (!monsters.empty() && monsters.front().levelID == level->LevelID()) {
            mark.SetBossLevel(monsters.front().icon);
            monsters.pop_front();
        }
    }
    SpawnLevelItems(marks);
}

void UILevelProgress::SetLevelName(std::int64_t number) {
    CommonHelper::SetText(m_levelNameTx, "{0} {1}",
                          TolvarTextLocalization::GetTranslageText("关卡"), number);
}

void UILevelProgress::SpawnLevelItems(const std::vector<UILevelProgressItemData>& marks) {
    if (!m_itemPrefab) {
        return;
    }
    for (const UILevelProgressItemData& mark : marks) {
        Instantiate(m_itemPrefab, &m_itemsGrid->Object())->SetData(mark);
    }
}

int UILevelProgress::CalculateUnlockLevelID(int chipCount, bool canUnlock, int startUnlockLevelID) {
    const int wins =
        UIMonsterShopItemData::CalculateUnlockLevel(chipCount, startUnlockLevelID, canUnlock);
    // The largest int stands for a count that is never reached, so it must not go into the
    // arithmetic below.
    if (wins == std::numeric_limits<int>::max()) {
        return 0;
    }
    const auto& levels = DICT_LEVEL::Para();
    // Wins count from 1 and wrap around the table: with 10 levels, win 13 gives (13 - 1) % 10 = 2,
    // the third row. The table must not be empty.
    return std::next(levels.begin(), (wins - 1) % std::ssize(levels))->first;
}

}  // namespace dralm
