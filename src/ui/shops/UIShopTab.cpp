/*
 * Links one toggle of a shop window to a shop type. Init looks up the row of the type set on the
 * component, fills in icon and name from it, then attaches the red dot. When the toggle turns on,
 * its listener raises m_onSelect with the type; the select methods only set the toggle and leave
 * the raising to that listener.
 */
#include "ui/shops/UIShopTab.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Toggle.h"
#include "frame/utilities/CommonHelperUI.h"
#include "progress/shop/ShopDataHelper.h"
#include "tables/icons/IconHelper.h"
#include "tables/records/ShopTables.h"
#include "ui/shops/ShopRedDots.h"

namespace dralm {

DRALM_COMPONENT(UIShopTab);

void UIShopTab::Describe(Fields& fields) {
    fields("m_shopType", m_shopType);
    fields("m_toggle", m_toggle);
    fields("m_tabIcon", m_tabIcon);
    fields("m_tabName", m_tabName);
    fields("m_newObj", m_newObj);
}

void UIShopTab::OnCreate() {
    if (m_toggle) {
        m_toggle->onValueChanged.Add(this, &UIShopTab::OnToggle);
    }
}

void UIShopTab::OnToggle(bool on) {
    // Turning off is not announced, so a switch between two tabs gives listeners the new type but
    // no event for the old one.
    if (on) {
        m_onSelect.Raise(m_shopType);
    }
}

void UIShopTab::Init() {
    if (const ShopTypeData* type = ShopDataHelper::GetShopTypeData(m_shopType)) {
        SetTabData(*type->m_typeExcelData);
    }
    // Runs after SetTabData because the red dot is chosen by m_shopType, which that call rewrites
    // from the row's ID.
    InitRedDot();
}

void UIShopTab::SetTabData(const SHOP_TYPE_DATA& row) {
    m_shopType = static_cast<EShopType>(row.ID);
    IconHelper::LoadSprite(m_tabIcon, row.ID);
    CommonHelper::SetText(m_tabName, row.NAME);
}

void UIShopTab::InitRedDot() {
    if (const auto type = TabRedDot(m_shopType)) {
        m_redDot = std::make_unique<RedDotNode>(*type, m_newObj);
    }
}

void UIShopTab::SetSelect() {
    if (m_toggle) {
        m_toggle->SetIsOn(true);
    }
}

void UIShopTab::SetNotSelect() {
    if (m_toggle) {
        m_toggle->SetIsOn(false);
    }
}

void UIShopTab::SetInteractable(bool interactable) {
    if (m_toggle) {
        m_toggle->SetInteractable(interactable);
    }
}

}  // namespace dralm
