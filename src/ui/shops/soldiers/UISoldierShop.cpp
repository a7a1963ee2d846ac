/*
 * Runs the barracks window, where three tabs of soldier models and a list of mage skills share one
 * 3D preview. A tab change or a card selection leads to ShowSelectedSoldierData, which fills in
 * the stats, releases the old model, stages the new one and starts a routine that repeats its
 * attack or spell. m_displayData holds the entry on show and keeps it from being built twice.
 * Hiding the window clears that entry and releases the model, so the next opening starts from an
 * empty room.
 */
#include "ui/shops/soldiers/UISoldierShop.h"

#include "battle/soldiers/MagicianStaffEffect.h"
#include "battle/soldiers/SoldierAttack.h"
#include "battle/soldiers/SoldierManager.h"
#include "battle/soldiers/SoldierPrefabConfig.h"
#include "battle/soldiers/SoldierSkill.h"
#include "battle/units/AnimatorCallBack.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"
#include "frame/utilities/CommonHelperUI.h"
#include "progress/player/ObjPlayer.h"
#include "progress/shop/ShopDataHelper.h"
#include "tables/records/UnitTables.h"
#include "ui/shops/ShopLabels.h"
#include "ui/shops/ShopRedDots.h"
#include "ui/shops/soldiers/UISkillShopContent.h"
#include "ui/showrooms/ModelShowRoomManager.h"

namespace dralm {
namespace {

constexpr float PauseAfterAction = 0.5f;
constexpr float PauseBetweenSkills = 1;

/// Triggers the state of that name in the last layer, and waits until it is over and a little more.
Routine Perform(Ref<Animator> animator, std::string action) {
    const int layer = animator->LayerCount() - 1;
    animator->SetTrigger(action);
    // The trigger does not switch the state at once, and until it does the length read below would
    // be that of the state before. The animator is tested on each round because the model can be
    // destroyed while the routine waits.
    while (animator && !animator->CurrentState(layer).IsName(action)) {
        co_await NextFrame();
    }
    if (animator) {
        // A state 1.2 seconds long gives a wait of 1.7.
        const float length = animator->CurrentState(layer).length;
        co_await WaitSeconds(length + PauseAfterAction);
    }
}

}  // namespace

DRALM_COMPONENT(UISoldierShop);

void UISoldierShop::Describe(Fields& fields) {
    UIShop::Describe(fields);
    fields("m_soldierLevelTx", m_soldierLevelTx);
    fields("m_soldierNameTx", m_soldierNameTx);
    fields("m_soldierAttackTx", m_soldierAttackTx);
    fields("m_soldierHpTx", m_soldierHpTx);
    fields("m_soldierMoveTx", m_soldierMoveTx);
    fields("m_infantryTab", m_infantryTab);
    fields("m_infantryContent", m_infantryContent);
    fields("m_archerTab", m_archerTab);
    fields("m_archerContent", m_archerContent);
    fields("m_magicianTab", m_magicianTab);
    fields("m_magicianContent", m_magicianContent);
    fields("m_skillContent", m_skillContent);
}

EventMap UISoldierShop::GetUIEventMap() {
    EventMap map = UIShop::GetUIEventMap();
    map.push_back({EEventType::SoldierShop_Show, {this, &UISoldierShop::ShowSoldierShop}});
    map.push_back({EEventType::SoldierShop_Hide, {this, &UISoldierShop::HideSoldierShop}});
    return map;
}

void UISoldierShop::OnAwaked() {
    m_shopData = std::make_unique<UISoldierShopData>();
    // This is null when the manager has no such room. ReleaseModel and ShowModel test for that,
    // and the window then works without a preview.
    m_soldierShowRoom = ModelShowRoomManager::Instance()->GetShowRoom(EModelShowRoom::Soldier_Shop);
    m_skillContent->Init();
    m_skillContent->OnSelectSkill.Add(this, &UISoldierShop::OnSelectSkill);
}

void UISoldierShop::OnStarted() {
    RegisterTab(m_infantryTab);
    RegisterTab(m_archerTab);
    RegisterTab(m_magicianTab);
    InitTabs();
    RegisterContent(m_infantryContent);
    RegisterContent(m_archerContent);
    RegisterContent(m_magicianContent);
    InitContents();
    UIShop::OnStarted();
}

bool UISoldierShop::ShowSoldierShop(const EventPtr& evt) {
    Show(evt);
    return false;
}

void UISoldierShop::OnShowed(const EventPtr&) {
    InitGoldItem();
    InitUsingSoldier();
    m_skillContent->OnOpen();
    SelectTab(EShopType::Soldier_Infantry);
    // OnToggle_ChangeTab returns early for the tab already showing, so the infantry model is also
    // asked for here. Asking twice for the same entry does no harm, as m_displayData already holds
    // it.
    ShowSelectedSoldierData(m_shopData->GetSelectedItemData(EShopType::Soldier_Infantry));
}

void UISoldierShop::OnClick_CloseShop() {
    RaiseEvent(EEventType::SoldierShop_Hide);
}

bool UISoldierShop::HideSoldierShop(const EventPtr& evt) {
    // If this were kept, reopening on the same entry would pass for no change in
    // ShowSelectedSoldierData, and the room would stay empty after the release below.
    m_displayData = nullptr;
    ReleaseModel();
    m_skillContent->OnClose();
    Hide(evt);
    return false;
}

void UISoldierShop::OnHided(const EventPtr& evt) {
    UIShop::OnHided(evt);
    RedDotHelper::NotifyAll(ERedDotType::SoldierShop);
}

void UISoldierShop::InitUsingSoldier() {
    const ObjSoldierManager& soldiers = Player().m_soldierMgr;
    // The result is not used for the infantry, whose tab is left as it is. The other two tabs can
    // be used only if the soldier in use has an entry in the shop.
    SelectModelInUse(EShopType::Soldier_Infantry, soldiers.m_infantry.SoldierID());
    m_archerTab->SetInteractable(
        SelectModelInUse(EShopType::Soldier_Archer, soldiers.m_archer.SoldierID()));
    m_magicianTab->SetInteractable(
        SelectModelInUse(EShopType::Soldier_Mage, soldiers.m_magician.SoldierID()));
}

bool UISoldierShop::SelectModelInUse(EShopType shopType, int soldierID) {
    UIShopItemData* entry = ShopDataHelper::GetShopItemDataWithItemID(shopType, soldierID);
    if (entry) {
        // Naming the base class bypasses the override below, which would also stage the model of
        // each type in turn while the window opens.
        UIShop::OnSelectItem(shopType, entry);
    }
    return entry != nullptr;
}

void UISoldierShop::OnToggle_ChangeTab(EShopType shopType) {
    if (shopType == ShowingTab()) {
        return;
    }
    // This comes before the base class handles the change, so that the tab being left is the one
    // notified.
    NotifyTabRedDot(ShowingTab());
    UIShop::OnToggle_ChangeTab(shopType);
    // With None there is no selection to look up, and the model on show stays.
    if (shopType != EShopType::None) {
        ShowSelectedSoldierData(m_shopData->GetSelectedItemData(shopType));
    }
    if (shopType == EShopType::Soldier_Mage) {
        m_skillContent->UpdateSkillShopItems();
    }
}

void UISoldierShop::OnSelectItem(EShopType shopType, UIShopItemData* entry) {
    ShowSelectedSoldierData(entry);
    UIShop::OnSelectItem(shopType, entry);
}

void UISoldierShop::OnSelectSkill(UISkillShopItemData* skill) {
    // A model without a staff effect ignores the choice here; ShowModel asks for the selected
    // skill when it stages the next staff.
    if (skill && m_showingStaffEffect) {
        m_showingStaffEffect->SetShowEffect(skill->ShopItemID());
    }
    CloseAgainIfHidden();
}

void UISoldierShop::ShowSelectedSoldierData(UIShopItemData* entry) {
    // The cast gives null both for a null entry and for one of another kind, so a single test
    // covers them. In either case the error is logged and the present model stays.
    auto* soldier = dynamic_cast<UISoldierShopItemData*>(entry);
    if (!soldier || !soldier->m_soldierData) {
        Debugger::LogError("[pruv] 兵营商城缺失士兵商品");
    } else if (soldier != m_displayData) {
        // Set first, because ShowStats and ShowModel read it. The release has to come before
        // ShowModel, since CreateModel does not remove the copy before it.
        m_displayData = soldier;
        ShowStats();
        ReleaseModel();
        ShowModel();
    }
}

void UISoldierShop::ShowStats() {
    // What this model's soldiers fight with at the type's current level, summed as the battle
    // sums it, so that every upgrade shows.
    SoldierManager::SoldierData stats;
    stats.LoadSoldierDataFromExcelData(m_displayData->m_soldierData->ID);
    stats.LoadSoldierDataFromPlayerRecord(m_displayData->SoldierType());
    CommonHelper::SetText(m_soldierNameTx, m_displayData->ItemName());
    CommonHelper::SetText(m_soldierAttackTx, stats.Attack);
    CommonHelper::SetText(m_soldierHpTx, stats.MaxHP);
    CommonHelper::SetText(m_soldierMoveTx, stats.MoveSpeed);
    ShopLabels::SetUpgradeLevel(m_soldierLevelTx, m_displayData->SoldierLevel());
}

void UISoldierShop::ReleaseModel() {
    m_loopPlayAttack.Stop();
    m_showingSoldierAnimator = nullptr;
    m_showingStaffEffect = nullptr;
    // A cast that is cut short never reaches the same call in LoopSkill, so its effect has to be
    // ended here.
    m_skillContent->StopSkillEffect();
    if (m_soldierShowRoom) {
        m_soldierShowRoom->Release();
    }
}

void UISoldierShop::ShowModel() {
    const ESoldierType type = m_displayData->SoldierType();
    const Ref<Soldier> prefab = SoldierPrefabConfig::Instance()->TryGetSoldierPrefab(
        m_displayData->ShopItemID(), type, false);
    if (!m_soldierShowRoom || !prefab) {
        return;
    }
    m_soldierShowRoom->CreateModel(&prefab->Object(), m_displayData->ShowRoomIndex());
    // Movement and fighting are taken out, while the animator and the staff effect stay for the
    // preview to use below.
    m_soldierShowRoom->RemoveFromModel<RigidBody, NavAgent, SoldierSkill, SoldierAttack>();
    const Ref<Transform> model = m_soldierShowRoom->ModelTransfrom();
    // The model faces the anchor's way even in a room that keeps the template's rotation.
    model->SetLocalRotation({});

    m_showingStaffEffect = model->GetComponentInChildren<MagicianStaffEffect>(true);
    if (m_showingStaffEffect) {
        // OnSelectSkill reaches only the staff on show at that moment, so a new one has to be
        // given the current choice.
        m_showingStaffEffect->SetShowEffect(m_skillContent->SelectedSkillID());
    }
    m_showingSoldierAnimator = model->GetComponentInChildren<Animator>();
    if (m_showingSoldierAnimator) {
        // The handle is kept for ReleaseModel to stop the loop before the model goes.
        m_loopPlayAttack =
            StartRoutine(type == ESoldierType::Magician ? LoopSkill(m_showingSoldierAnimator)
                                                        : LoopAttack(m_showingSoldierAnimator));
    }
}

Routine UISoldierShop::LoopAttack(Ref<Animator> animator) {
    animator->SetFloat("AttackSpeed", 1);
    while (animator) {
        auto attack = Perform(animator, "Attack");
        co_await attack;
    }
}

Routine UISoldierShop::LoopSkill(Ref<Animator> animator) {
    // The effect is started by the animation's own callback, not by this loop. Without the
    // component the mage still casts, but nothing here starts the effect.
    if (const auto events = animator->GetComponent<AnimatorCallBack>()) {
        events->SetCallBack("Skill", {m_skillContent, &UISkillShopContent::PlaySkillEffect});
    }
    while (animator) {
        auto cast = Perform(animator, "Skill");
        co_await cast;
        // The effect lasts through the extra half second in Perform and is gone during the pause.
        // For a state of 2 seconds it is stopped 2.5 seconds after the state is entered, and the
        // next cast is triggered 1 second later.
        m_skillContent->StopSkillEffect();
        co_await WaitSeconds(PauseBetweenSkills);
    }
}

}  // namespace dralm
