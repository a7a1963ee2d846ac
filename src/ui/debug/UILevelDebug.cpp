/*
 * Offers buttons that end the battle, add gold or unlock items, and a picker that starts a chosen
 * level. OnCreate sets up the picker through Init and then binds the buttons. The click handlers
 * work through the player or the existing battle hub, so they need no state of this panel.
 */
#include "ui/debug/UILevelDebug.h"

#include "battle/hub/DralmGameControl.h"
#include "battle/level/LevelStart.h"
#include "progress/player/ObjPlayer.h"
#include "tables/Tables.h"

namespace dralm {
namespace {

constexpr double GoldPerPress = 1000;

void EndBattle(bool isWin) {
    // Without a hub the win and lose buttons do nothing.
    if (const Ref<DralmGameControl> hub = DralmGameControl::Existing()) {
        hub->GameOver(isWin);
    }
}

}  // namespace

DRALM_COMPONENT(UILevelDebug);

void UILevelDebug::Describe(Fields& fields) {
    fields("m_unlockSoldiers", m_unlockSoldiers);
    fields("m_unlockSkills", m_unlockSkills);
    fields("m_unlockRoles", m_unlockRoles);
    fields("m_unlockMonsters", m_unlockMonsters);
    fields("m_unlockAllBtn", m_unlockAllBtn);
    fields("m_addMoneyBtn", m_addMoneyBtn);
    fields("m_gameWinBtn", m_gameWinBtn);
    fields("m_gameLoseBtn", m_gameLoseBtn);
}

void UILevelDebug::Init() {
    m_uiDebug = GetComponent<UIDebugTool>();
    if (m_uiDebug) {
        // The last selected level is chosen beforehand, so confirming without another pick starts
        // that one.
        m_uiDebug->InitFromTable<UILevelDebugItemData>(DICT_LEVEL::Para(),
                                                       Player().m_levelMgr.LastSelectLevelID());
        m_uiDebug->m_onConfirm.Add(&OnClick_ChangeLevel);
    }
}

void UILevelDebug::OnClick_ChangeLevel(const DebugItemPtr& item) {
    if (item) {
        // RowOf gives null for an entry of another kind. That null is passed on together with the
        // option for a start without a selected level, where the other pickers would stop.
        CommonHelper::StartLevel(UILevelDebugItemData::RowOf(item),
                                 ELoadLevelOnNoSelect::LastSelectLevel);
    }
}

void UILevelDebug::OnClick_GameWin() {
    EndBattle(true);
}

void UILevelDebug::OnClick_GameLose() {
    EndBattle(false);
}

void UILevelDebug::OnClick_AddMoney() {
    Player().AddItem(EItemId::Gold, GoldPerPress);
}

// Calls the same functions as the single unlock buttons, so a change to one of them also applies
// here.
void UILevelDebug::OnClick_UnlockAllItems() {
    UnlockSoldiers();
    UnlockMonsters();
    UnlockRoles();
    UnlockSkills();
}

void UILevelDebug::UnlockSoldiers() {
    ObjSoldierManager& soldiers = Player().m_soldierMgr;
    // Pointers to the player's own soldier objects, so that Upgrade changes them and not copies.
    ObjSoldier* const types[] = {&soldiers.m_infantry, &soldiers.m_archer, &soldiers.m_magician};
    for (ObjSoldier* type : types) {
        // Upgrade is called only on a locked type, so pressing the button again does not upgrade
        // the types that are already unlocked.
        if (!type->IsUnlocked()) {
            type->Upgrade();
        }
    }
    UnlockShopItems(
        {EShopType::Soldier_Archer, EShopType::Soldier_Infantry, EShopType::Soldier_Mage});
}

void UILevelDebug::UnlockMonsters() {
    // Includes Monster_SR, which the chapter strip's search for monsters leaves out.
    UnlockShopItems({EShopType::Monster_N, EShopType::Monster_R, EShopType::Monster_SR});
}

void UILevelDebug::UnlockShopItems(std::initializer_list<EShopType> types) {
    // Each entry found is bought without a check at this point; what happens with one that is
    // already owned is up to BuyItem.
    for (UIShopItemData* entry : ShopDataHelper::GetShopItemsOfTypes(types)) {
        entry->BuyItem();
    }
}

void UILevelDebug::OnCreate() {
    // Init does nothing without a UIDebugTool on this object, and the buttons below are bound all
    // the same. A button that the panel leaves out is skipped by BindDebugButton.
    Init();
    BindDebugButton(m_unlockSoldiers, &UnlockSoldiers);
    BindDebugButton(m_unlockSkills, &UnlockSkills);
    BindDebugButton(m_unlockRoles, &UnlockRoles);
    BindDebugButton(m_unlockMonsters, &UnlockMonsters);
    BindDebugButton(m_unlockAllBtn, &OnClick_UnlockAllItems);
    BindDebugButton(m_addMoneyBtn, &OnClick_AddMoney);
    BindDebugButton(m_gameWinBtn, &OnClick_GameWin);
    BindDebugButton(m_gameLoseBtn, &OnClick_GameLose);
}

}  // namespace dralm
