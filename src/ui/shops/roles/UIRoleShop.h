/*
 * Declares the hero window, which listens for its show and hide events and previews the chosen
 * hero.
 */
#pragma once

#include "ui/shops/UIShop.h"

namespace dralm {

class ModelShowRoom;
class UIRoleShopContent;
class UIRoleShopItemData;

/// Where the player chooses the hero. It has one page and no tabs.
class UIRoleShop final : public UIShop {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    void OnClick_CloseShop() override;
    void OnSelectItem(EShopType shopType, UIShopItemData* entry) override;

private:
    void OnAwaked() override;
    void OnStarted() override;
    void OnShowed(const EventPtr& evt) override;

    bool ShowShop(const EventPtr& evt);
    bool HideShop(const EventPtr& evt);
    void SelectUsingRole();
    void ShowSelectedRole(UIRoleShopItemData* role);

    Ref<UIRoleShopContent> m_roleContent;
    Ref<ModelShowRoom> m_showRoom;
    // Not owned. HideShop sets it to null, so that the first selection of the next visit builds
    // the model.
    UIRoleShopItemData* m_displayData = nullptr;
};

}  // namespace dralm
