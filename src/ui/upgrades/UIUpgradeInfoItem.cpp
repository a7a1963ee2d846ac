/*
 * Writes a title and a value into two labels; both arrive as finished strings, so the caller
 * formats any number beforehand.
 */
#include "ui/upgrades/UIUpgradeInfoItem.h"

#include "engine/canvas/Image.h"
#include "frame/utilities/CommonHelperUI.h"

namespace dralm {

DRALM_COMPONENT(UIUpgradeInfoItem);

void UIUpgradeInfoItem::Describe(Fields& fields) {
    fields("m_icon", m_icon);
    fields("m_upgradeTitle", m_upgradeTitle);
    fields("m_upgradeValue", m_upgradeValue);
}

void UIUpgradeInfoItem::SetUpgradeInfo(const UpgradeInfoData& info) {
    CommonHelper::SetText(m_upgradeTitle, info.m_title);
    CommonHelper::SetText(m_upgradeValue, info.m_value);
}

}  // namespace dralm
