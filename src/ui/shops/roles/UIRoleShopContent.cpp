/*
 * Unlocks heroes by video and reveals them with a roulette. A press on the unlock button plays a
 * video while a hero is still locked; its callback buys the next hero, and the roulette jumps
 * between the unlocked cards until it stops on the new one. At its end the red dots are notified
 * and the card is selected.
 */
#include "ui/shops/roles/UIRoleShopContent.h"

#include "engine/canvas/Button.h"
#include "progress/player/ObjPlayer.h"
#include "services/BrenvikEvent.h"
#include "ui/shops/roles/UIRolling.h"
#include "ui/windows/VideoOffer.h"

namespace dralm {

DRALM_COMPONENT(UIRoleShopItem);
DRALM_COMPONENT(UIRoleShopContent);

void UIRoleShopItem::SetItemData(UIShopItemData* entry) {
    UIShopItem::SetItemData(entry);
    m_redDot = std::make_unique<RedDotNode_RoleShopItem>(m_newObj, entry);
}

void UIRoleShopItem::UpdateRedDot() {
    RedDotHelper::NotifyAll(ERedDotType::RoleShop);
}

void UIRoleShopContent::Describe(Fields& fields) {
    UIShopContent::Describe(fields);
    fields("m_unlockBtn", m_unlockBtn);
    fields("m_rolling", m_rolling);
}

void UIRoleShopContent::OnAwaked() {
    UIShopContent::OnAwaked();
    m_unlockBtn->onClick.Add(this, &UIRoleShopContent::OnClick_Unlock);
}

void UIRoleShopContent::UpdateContentState() {
    UIShopContent::UpdateContentState();
    SetUnlockBtnActive(Player().m_roleMgr.CheckHasLocking());
}

void UIRoleShopContent::SetUnlockBtnActive(bool active) {
    VideoOffer::SetShown(&m_unlockBtn->Object(), active, m_showingAdBtn, BrenvikEvent::RoleStore);
}

void UIRoleShopContent::OnClick_Unlock() {
    if (Player().m_roleMgr.CheckHasLocking()) {
        VideoOffer::Play(BrenvikEvent::RoleStore, {this, &UIRoleShopContent::UnlockRole});
    }
}

void UIRoleShopContent::UnlockRole() {
    SetUnlockBtnActive(false);
    if (UIShopItemData* next = Player().m_roleMgr.GetNextUnlockRoleItem()) {
        // The purchase comes before the roulette, so the outcome is settled when the run starts.
        next->OnBuyItem();
        StartRolling(*next);
    }
}

void UIRoleShopContent::StartRolling(const UIShopItemData& unlocked) {
    std::vector<Ref<Component>> candidates;
    Ref<UIShopItem> target;
    int selectIndex = 0;
    for (const Ref<UIShopItem>& view : m_shopItems) {
        if (view->m_itemData->ShopID() == unlocked.ShopID()) {
            target = view;
            // An index into candidates, not into m_shopItems: with cards A unlocked, B locked and
            // C new, the candidates are A and C and the index is 1. It is taken before the card is
            // added, so the size is its position.
            selectIndex = static_cast<int>(candidates.size());
        }
        if (view == target || !view->m_itemData->IsUnlocked()) {
            candidates.push_back(view);
        }
    }
    // Copies target, because the roulette calls this after the method has returned.
    const auto reveal = [this, target] {
        RedDotHelper::NotifyAll(ERedDotType::RoleShop);
        OnSelectItem(target);
    };
    // A video may end after the shop was closed. A hidden roulette would not turn, and would keep
    // the choice from the battle until the next visit: reveal the hero at once instead.
    if (!m_rolling->Object().IsActiveInHierarchy()) {
        reveal();
        return;
    }
    m_rolling->StartRolling(candidates, selectIndex, {this, reveal});
}

}  // namespace dralm
