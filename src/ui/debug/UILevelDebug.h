/*
 * Declares a component with debug buttons and the static handlers behind such cheats: changing the
 * level, ending a game, adding money and unlocking items. UnlockRoles and UnlockSkills each hand
 * one shop type to UnlockShopItems, while soldiers and monsters have functions of their own.
 */
#pragma once

#include "progress/shop/ShopDataHelper.h"
#include "ui/debug/UIDebugTool.h"

namespace dralm {

struct LEVEL_DATA;

using UILevelDebugItemData = UIDebugRowData<LEVEL_DATA>;

/// The cheat buttons, and the picker on the same object that starts any level.
class UILevelDebug final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    static void OnClick_ChangeLevel(const DebugItemPtr& item);
    static void OnClick_GameWin();
    static void OnClick_GameLose();
    static void OnClick_AddMoney();
    static void OnClick_UnlockAllItems();

    static void UnlockSoldiers();
    static void UnlockMonsters();
    // The braces build a list of one entry, so a call that unlocks several shop types at once
    // takes the same form.
    static void UnlockRoles() { UnlockShopItems({EShopType::Role}); }
    static void UnlockSkills() { UnlockShopItems({EShopType::Skill}); }
    /// Whatever their price or condition.
    static void UnlockShopItems(std::initializer_list<EShopType> types);

private:
    void OnCreate() override;

    Ref<Button> m_unlockSoldiers;
    Ref<Button> m_unlockSkills;
    Ref<Button> m_unlockRoles;
    Ref<Button> m_unlockMonsters;
    Ref<Button> m_unlockAllBtn;
    Ref<Button> m_addMoneyBtn;
    Ref<Button> m_gameWinBtn;
    Ref<Button> m_gameLoseBtn;
    Ref<UIDebugTool> m_uiDebug;
};

}  // namespace dralm
