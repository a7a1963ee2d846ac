#pragma once

#include <string>

#include "ui/shops/UIShopItem.h"

namespace dralm {

class UISoldierShopItemData;

/// The card of a soldier model: it names the upgrade level that it needs, and from then on offers
/// a video.
class UISoldierShopItem final : public UIShopItem {
public:
    void Describe(Fields& fields) override;

    void SetItemData(UIShopItemData* entry) override;
    void UpdateItemState() override;
    void UpdateRedDot() override;

private:
    void UIEvents() override;
    void SetUnlockLevel(int level);
    void OnClick_UnlockSoldier();

    Ref<SceneObject> m_levelObj;
    Ref<Text> m_levelTx;
    Ref<SceneObject> m_unlockObj;
    Ref<Button> m_unlockBtn;
    UISoldierShopItemData* m_soldierItemData = nullptr;
    std::string m_brenvikEventName;
    bool m_showingAdBtn = false;
};

}  // namespace dralm
