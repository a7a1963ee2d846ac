#pragma once

#include <string>

#include "ui/shops/UIShopItem.h"

namespace dralm {

class UIMonsterShopItemData;
class UIRareMonsterShopItemData;

/// The card of a monster, which offers a video once the monster's condition is met.
class MonsterCard : public UIShopItem {
public:
    void Describe(Fields& fields) override;

    void SetItemData(UIShopItemData* entry) override;
    void UpdateItemState() override;
    void UpdateRedDot() override;

private:
    void UIEvents() override;
    void SetCanUnlockBtnActive(bool active);
    void OnClick_UnlockMonster();

    Ref<SceneObject> m_unlockObj;
    Ref<Button> m_unlockBtn;
    std::string m_brenvikEventName;
    bool m_isShowingAdBtn = false;
};

/// An N or R monster: until then it names the level by which the chips will be there.
class UIMonsterShopItem final : public MonsterCard {
public:
    void Describe(Fields& fields) override;

    void SetItemData(UIShopItemData* entry) override;
    void UpdateItemState() override;

private:
    void SetUnlockLevel(int level);

    Ref<SceneObject> m_levelObj;
    Ref<Text> m_levelTx;
    UIMonsterShopItemData* m_monsterShopItemData = nullptr;
};

/// An SR monster: until then it names its login day.
class UIRareMonsterShopItem final : public MonsterCard {
public:
    void Describe(Fields& fields) override;

    void SetItemData(UIShopItemData* entry) override;
    void UpdateItemState() override;

private:
    void SetUnlockLevel(int days);

    Ref<SceneObject> m_loginDayObj;
    Ref<Text> m_loginDayTx;
    UIRareMonsterShopItemData* m_monsterShopItemData = nullptr;
};

}  // namespace dralm
