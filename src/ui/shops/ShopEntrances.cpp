/*
 * Opens a shop by raising its show event, and reports impressions and clicks under the word of
 * that entrance. The subclasses supply the event, the word and the red dot types through the
 * constructor, and ShopEntrance::OnCreate wires the button and the dot from them. The soldier and
 * role entrances report their impression on the first run, the monster entrance only if its button
 * is shown.
 */
#include "ui/shops/ShopEntrances.h"

#include "engine/canvas/Button.h"
#include "frame/events/EventManager.h"
#include "frame/utilities/CommonHelper.h"
#include "progress/player/ObjPlayer.h"
#include "services/BrenvikInterface.h"
#include "tables/ExcelConstantHelper.h"

namespace dralm {

DRALM_COMPONENT(UISoldierShopEntrance);
DRALM_COMPONENT(UIRoleShopEntrance);
DRALM_COMPONENT(UIMonsterShopEnterance);

void ShopEntrance::Describe(Fields& fields) {
    fields("m_shopBtn", m_shopBtn);
    fields("m_newObj", m_newObj);
}

void ShopEntrance::OnCreate() {
    m_redDot = std::make_unique<RedDotNode>(m_redDotTypes, m_newObj);
    m_shopBtn->onClick.Add(this, &ShopEntrance::OnClick_OpenShop);
}

void ShopEntrance::ReportImpression() const {
    BrenvikInterface::BrenvikEvent(BrenvikEvent::Behavior, BrenvikEvent::Impression, m_word);
}

void ShopEntrance::OnClick_OpenShop() {
    BrenvikInterface::BrenvikEvent(BrenvikEvent::Behavior, BrenvikEvent::Click, m_word);
    RaiseEvent(m_showEvent);
}

// The dot listens to the shop's own type and to those of its three tabs, so news on one tab can
// show at the entrance too.
UISoldierShopEntrance::UISoldierShopEntrance()
    : ShopEntrance(EEventType::SoldierShop_Show, BrenvikEvent::SoldierStoreBtn,
                   {ERedDotType::SoldierShop, ERedDotType::SoldierShop_Archer,
                    ERedDotType::SoldierShop_Infantry, ERedDotType::SoldierShop_Magician}) {}

UIRoleShopEntrance::UIRoleShopEntrance()
    : ShopEntrance(EEventType::RoleShop_Show, BrenvikEvent::RoleStoreBtn, {ERedDotType::RoleShop}) {
}

UIMonsterShopEnterance::UIMonsterShopEnterance()
    : ShopEntrance(EEventType::MonsterShop_Show, BrenvikEvent::PetStoreBtn,
                   {ERedDotType::MonsterShop, ERedDotType::MonsterShop_N,
                    ERedDotType::MonsterShop_R, ERedDotType::MonsterShop_SR}) {}

void UIMonsterShopEnterance::OnCreate() {
    ShopEntrance::OnCreate();
    // The result may be null, and an unknown level then counts as not reached.
    const ObjLevel* level = Player().m_levelMgr.GetLevelData(
        ExcelConstantHelper::GetIntData(EExcelConstantID::MONSTER_SHOW_SHOP_LEVEL));
    // Either state is enough: a level that is recycled counts as reached even if it doesn't report
    // itself unlocked.
    const bool isReached = level && (level->IsUnlock() || level->IsRecycle());
    CommonHelper::SetObjActive(m_shopBtn, isReached);
    if (isReached) {
        // A hidden button makes no impression, so none is reported for it.
        ReportImpression();
    }
}

}  // namespace dralm
