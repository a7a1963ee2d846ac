/*
 * Declares the monster pop-up, which adds an unlock button and a shop item to the behaviour of
 * UIUnlockWindow.
 */
#pragma once

#include "ui/unlocks/UIUnlockWindow.h"

namespace dralm {

class UIShopItemData;

/// Offers a guardian monster for a watched video.
class UIUnlockMonster final : public UIUnlockWindow {
public:
    UIUnlockMonster() : UIUnlockWindow(EEventType::UnlockMonster_Show, EModelShowRoom::Monster) {}
    void Describe(Fields& fields) override;

    void OnClick_Unlock();

private:
    void OnAwaked() override;
    void OnShowed(const EventPtr& evt) override;
    void OnHided(const EventPtr& evt) override;
    void Grant(UIShopItemData& offer);

    Ref<Button> m_unlockBtn;
    // Not owned; null while the pop-up is hidden. Grant compares it by address to see whether its
    // monster is still the one shown.
    UIShopItemData* m_unlockShopItem = nullptr;
};

}  // namespace dralm
