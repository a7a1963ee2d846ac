#pragma once

#include "ui/shops/UIShop.h"

namespace dralm {

class Animator;
class MagicianStaffEffect;
class ModelShowRoom;
class UISkillShopContent;
class UISkillShopItemData;
class UISoldierShopItemData;

/// Where the player chooses the model of each soldier type, and the mages' skill. The selected
/// model shows off its attack or its spell over and over.
class UISoldierShop final : public UIShop {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    void OnClick_CloseShop() override;
    void OnToggle_ChangeTab(EShopType shopType) override;
    void OnSelectItem(EShopType shopType, UIShopItemData* entry) override;

private:
    void OnAwaked() override;
    void OnStarted() override;
    void OnShowed(const EventPtr& evt) override;
    void OnHided(const EventPtr& evt) override;

    bool ShowSoldierShop(const EventPtr& evt);
    bool HideSoldierShop(const EventPtr& evt);
    void InitUsingSoldier();
    /// False when the player has no model of that type.
    bool SelectModelInUse(EShopType shopType, int soldierID);
    void OnSelectSkill(UISkillShopItemData* skill);

    void ShowSelectedSoldierData(UIShopItemData* entry);
    void ShowStats();
    void ShowModel();
    void ReleaseModel();
    Routine LoopAttack(Ref<Animator> animator);
    Routine LoopSkill(Ref<Animator> animator);

    Ref<Text> m_soldierLevelTx;
    Ref<Text> m_soldierNameTx;
    Ref<Text> m_soldierAttackTx;
    Ref<Text> m_soldierHpTx;
    Ref<Text> m_soldierMoveTx;
    Ref<UIShopTab> m_infantryTab;
    Ref<UIShopContent> m_infantryContent;
    Ref<UIShopTab> m_archerTab;
    Ref<UIShopContent> m_archerContent;
    Ref<UIShopTab> m_magicianTab;
    Ref<UIShopContent> m_magicianContent;
    Ref<UISkillShopContent> m_skillContent;
    Ref<ModelShowRoom> m_soldierShowRoom;
    UISoldierShopItemData* m_displayData = nullptr;
    RoutineHandle m_loopPlayAttack;
    Ref<Animator> m_showingSoldierAnimator;
    Ref<MagicianStaffEffect> m_showingStaffEffect;
};

}  // namespace dralm
