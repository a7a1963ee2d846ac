/*
 * Runs the monster window: three tabs and three pages, one for each rarity, and a show room that
 * previews the selected monster. Show and hide events lead to ShowShop and HideShop; once the
 * window is shown, the monster in use is selected and its tab opened. A selection goes through
 * OnSelectItem, which updates the preview before the base class handles the choice. m_displayData
 * remembers the previewed entry, and hiding clears it together with the room.
 */
#include "ui/shops/monsters/UIMonsterShop.h"

#include "frame/events/EventManager.h"
#include "progress/player/ObjPlayer.h"
#include "progress/shop/ShopDataHelper.h"
#include "ui/shops/ShopRedDots.h"
#include "ui/showrooms/ModelShowRoomManager.h"
#include "ui/showrooms/MonsterPreview.h"

namespace dralm {
namespace {

EShopType ShopTypeOf(EMonsterType rarity) {
    switch (rarity) {
    case EMonsterType::SR:
        return EShopType::Monster_SR;
    case EMonsterType::R:
        return EShopType::Monster_R;
    // Any other rarity falls to the N tab, so a new rarity needs its own case here.
    default:
        return EShopType::Monster_N;
    }
}

}  // namespace

DRALM_COMPONENT(UIMonsterShop);

void UIMonsterShop::Describe(Fields& fields) {
    UIShop::Describe(fields);
    fields("m_monsterTab_N", m_monsterTab_N);
    fields("m_monsterTab_R", m_monsterTab_R);
    fields("m_monsterTab_SR", m_monsterTab_SR);
    fields("m_monsterContent_N", m_monsterContent_N);
    fields("m_monsterContent_R", m_monsterContent_R);
    fields("m_monsterContent_SR", m_monsterContent_SR);
}

EventMap UIMonsterShop::GetUIEventMap() {
    EventMap map = UIShop::GetUIEventMap();
    map.push_back({EEventType::MonsterShop_Show, {this, &UIMonsterShop::ShowShop}});
    map.push_back({EEventType::MonsterShop_Hide, {this, &UIMonsterShop::HideShop}});
    return map;
}

void UIMonsterShop::OnAwaked() {
    m_shopData = std::make_unique<UIMonsterShopData>();
    m_showRoom = ModelShowRoomManager::Instance()->GetShowRoom(EModelShowRoom::Monster);
}

void UIMonsterShop::OnStarted() {
    RegisterTab(m_monsterTab_N);
    RegisterTab(m_monsterTab_R);
    RegisterTab(m_monsterTab_SR);
    InitTabs();
    RegisterContent(m_monsterContent_N);
    RegisterContent(m_monsterContent_R);
    RegisterContent(m_monsterContent_SR);
    InitContents();
    UIShop::OnStarted();
}

bool UIMonsterShop::ShowShop(const EventPtr& evt) {
    InitGoldItem();
    Show(evt);
    return false;
}

void UIMonsterShop::OnClick_CloseShop() {
    // Only raises the event; HideShop does the work through the event map, as it does for any
    // other sender.
    RaiseEvent(EEventType::MonsterShop_Hide);
}

bool UIMonsterShop::HideShop(const EventPtr& evt) {
    // Cleared with the room, or else opening the shop again on the same monster would stop at the
    // check in ShowSelectedMonster and leave the room empty.
    m_displayData = nullptr;
    if (m_showRoom) {
        m_showRoom->Release();
    }
    Hide(evt);
    return false;
}

void UIMonsterShop::OnHided(const EventPtr& evt) {
    UIShop::OnHided(evt);
    RedDotHelper::NotifyAll(ERedDotType::MonsterShop);
}

void UIMonsterShop::SelectUsingMonster() {
    ObjMonsterManager& monsters = Player().m_monsterMgr;
    EShopType shopType = EShopType::Monster_N;
    UIShopItemData* entry = nullptr;
    if (const ObjMonster* inUse = monsters.GetMonsterData(Player().GetUsingMonsterID())) {
        shopType = ShopTypeOf(inUse->MonsterType());
        entry = ShopDataHelper::GetShopItemDataWithItemID(shopType, inUse->MonsterID());
    } else {
        // With no monster in use, the next one to unlock is selected. If there is none either, the
        // N tab opens and no entry is selected here.
        entry = monsters.GetNextUnlockMonster();
        shopType = entry ? entry->ShopType() : shopType;
    }
    if (entry) {
        OnSelectItem(shopType, entry);
        entry->SetNotNew();
    }
    SelectTab(shopType);
}

void UIMonsterShop::OnToggle_ChangeTab(EShopType shopType) {
    if (shopType != ShowingTab()) {
        // The tab being left is notified before the base class handles the change, while
        // ShowingTab still names it.
        NotifyTabRedDot(ShowingTab());
        UIShop::OnToggle_ChangeTab(shopType);
    }
}

void UIMonsterShop::OnSelectItem(EShopType shopType, UIShopItemData* entry) {
    ShowSelectedMonster(entry);
    UIShop::OnSelectItem(shopType, entry);
}

void UIMonsterShop::ShowSelectedMonster(UIShopItemData* entry) {
    if (!entry || entry == m_displayData) {
        return;
    }
    m_displayData = entry;
    if (m_showRoom) {
        PreviewMonster(*m_showRoom, *entry);
    }
}

}  // namespace dralm
