/*
 * Runs the hero window, which has a single page and a show room for the selected hero's model. The
 * show event leads through ShowShop to OnShowed, which selects the hero in use and opens the page.
 * A selection reaches the base class first and then ShowSelectedRole, which swaps the model in the
 * room. m_displayData holds the entry on display, so choosing it again does not rebuild the model.
 */
#include "ui/shops/roles/UIRoleShop.h"

#include "battle/heroes/RolePrefabConfig.h"
#include "engine/physics/RigidBody.h"
#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"
#include "progress/player/ObjPlayer.h"
#include "progress/shop/ShopDataHelper.h"
#include "ui/shops/roles/UIRoleShopContent.h"
#include "ui/showrooms/ModelShowRoomManager.h"

namespace dralm {
namespace {

constexpr int HeroAnchor = 1;

}  // namespace

DRALM_COMPONENT(UIRoleShop);

void UIRoleShop::Describe(Fields& fields) {
    UIShop::Describe(fields);
    fields("m_roleContent", m_roleContent);
}

EventMap UIRoleShop::GetUIEventMap() {
    EventMap map = UIShop::GetUIEventMap();
    map.push_back({EEventType::RoleShop_Show, {this, &UIRoleShop::ShowShop}});
    map.push_back({EEventType::RoleShop_Hide, {this, &UIRoleShop::HideShop}});
    return map;
}

void UIRoleShop::OnAwaked() {
    m_shopData = std::make_unique<UIRoleShopData>();
    m_showRoom = ModelShowRoomManager::Instance()->GetShowRoom(EModelShowRoom::Shop);
}

void UIRoleShop::OnStarted() {
    RegisterContent(m_roleContent);
    InitContents();
    UIShop::OnStarted();
}

bool UIRoleShop::ShowShop(const EventPtr& evt) {
    InitGoldItem();
    Show(evt);
    return false;
}

void UIRoleShop::OnShowed(const EventPtr&) {
    SelectUsingRole();
    // No tab is registered here that could report a choice, so the page is opened by a direct
    // call.
    OnToggle_ChangeTab(EShopType::Role);
}

void UIRoleShop::OnClick_CloseShop() {
    RaiseEvent(EEventType::RoleShop_Hide);
}

bool UIRoleShop::HideShop(const EventPtr& evt) {
    // Forgotten along with the model: otherwise the next visit, which selects the hero in use,
    // could take the same entry for a repeat and show an empty room.
    m_displayData = nullptr;
    if (m_showRoom) {
        m_showRoom->Release();
    }
    Hide(evt);
    return false;
}

void UIRoleShop::SelectUsingRole() {
    if (UIShopItemData* entry =
            ShopDataHelper::GetShopItemDataWithItemID(EShopType::Role, Player().GetUsingRoleID())) {
        OnSelectItem(EShopType::Role, entry);
    }
}

void UIRoleShop::OnSelectItem(EShopType shopType, UIShopItemData* entry) {
    UIShop::OnSelectItem(shopType, entry);
    // A null entry or one of another class becomes null here, and ShowSelectedRole ignores it.
    ShowSelectedRole(dynamic_cast<UIRoleShopItemData*>(entry));
}

void UIRoleShop::ShowSelectedRole(UIRoleShopItemData* role) {
    if (!role) {
        return;
    }
    if (role == m_displayData) {
        Debugger::Log("[pruv] 重复选中同一个物品");
        return;
    }
    m_displayData = role;
    if (!m_showRoom) {
        return;
    }
    m_showRoom->Release();
    const Ref<Character> prefab =
        RolePrefabConfig::Instance()->TryGetRolePrefab(role->ShopItemID(), false);
    if (!prefab) {
        return;
    }
    m_showRoom->CreateModel(&prefab->Object(), HeroAnchor);
    m_showRoom->ModelTransfrom()->SetLocalRotation({});
    if (const Ref<RigidBody> body = m_showRoom->ModelObj()->GetComponent<RigidBody>()) {
        // A kinematic body is not moved by gravity or forces, so the model stays where the room
        // put it.
        body->SetKinematic(true);
    }
}

}  // namespace dralm
