#pragma once

#include "ui/shops/UIShop.h"

namespace dralm {

class ModelShowRoom;

/// Where the player chooses the guardian monster, with a tab for each rarity.
class UIMonsterShop final : public UIShop {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    void OnClick_CloseShop() override;
    void OnToggle_ChangeTab(EShopType shopType) override;
    void OnSelectItem(EShopType shopType, UIShopItemData* entry) override;

private:
    void OnAwaked() override;
    void OnStarted() override;
    void OnShowed(const EventPtr&) override { SelectUsingMonster(); }
    void OnHided(const EventPtr& evt) override;

    bool ShowShop(const EventPtr& evt);
    bool HideShop(const EventPtr& evt);
    /// The monster in use, or else the next to unlock, on its own tab.
    void SelectUsingMonster();
    void ShowSelectedMonster(UIShopItemData* entry);

    Ref<UIShopTab> m_monsterTab_N;
    Ref<UIShopTab> m_monsterTab_R;
    Ref<UIShopTab> m_monsterTab_SR;
    Ref<UIShopContent> m_monsterContent_N;
    Ref<UIShopContent> m_monsterContent_R;
    Ref<UIShopContent> m_monsterContent_SR;
    Ref<ModelShowRoom> m_showRoom;
    UIShopItemData* m_displayData = nullptr;
};

}  // namespace dralm
