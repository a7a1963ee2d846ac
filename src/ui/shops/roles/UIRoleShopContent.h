#pragma once

#include "ui/shops/UIShopContent.h"

namespace dralm {

class UIRolling;

/// The card of a hero.
class UIRoleShopItem final : public UIShopItem {
public:
    void SetItemData(UIShopItemData* entry) override;
    void UpdateRedDot() override;
};

/// The page of heroes. One video unlocks the next of them, and a roulette reveals which that was.
class UIRoleShopContent final : public UIShopContent {
public:
    void Describe(Fields& fields) override;
    void UpdateContentState() override;

private:
    void OnAwaked() override;

    void SetUnlockBtnActive(bool active);
    void OnClick_Unlock();
    void UnlockRole();
    void StartRolling(const UIShopItemData& unlocked);

    Ref<Button> m_unlockBtn;
    Ref<UIRolling> m_rolling;
    bool m_showingAdBtn = false;
};

}  // namespace dralm
