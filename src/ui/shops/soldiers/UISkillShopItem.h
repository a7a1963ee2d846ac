#pragma once

#include "ui/shops/UIShopItem.h"

namespace dralm {

class UISkillShopItemData;

/// The card of a skill: it names the level that the mages need, and from then on offers a video.
class UISkillShopItem final : public UIShopItem {
public:
    void Describe(Fields& fields) override;

    void SetItemData(UIShopItemData* entry) override;
    void UpdateItemState() override;
    void UpdateRedDot() override;

    UISkillShopItemData* m_skillItemData = nullptr;

private:
    void UIEvents() override;
    void SetUnlockLevel(int level);
    void OnClick_Unlock();

    Ref<SceneObject> m_levelObj;
    Ref<Text> m_unlockLvTx;
    std::vector<Ref<SceneObject>> m_unlockObjs;
    Ref<Button> m_unlockBtn;
    std::vector<Ref<SceneObject>> m_canNotUnlockObjs;
    std::vector<Ref<Image>> m_skillIcons;
    bool m_showAdBtn = false;
};

}  // namespace dralm
