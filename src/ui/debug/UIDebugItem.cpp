/*
 * Shows one picker entry as a cell: FillData keeps the entry and writes its name, and a click
 * raises that same entry.
 */
#include "ui/debug/UIDebugItem.h"

#include "frame/utilities/CommonHelperUI.h"

namespace dralm {

DRALM_COMPONENT(UIDebugItem);

void UIDebugItem::Describe(Fields& fields) {
    fields("m_itemName", m_itemName);
}

void UIDebugItem::FillData(const DataList& items, int index) {
    // The cast needs exactly a DebugItemPtr; a shared_ptr to a derived entry would make it throw.
    m_itemData = std::any_cast<DebugItemPtr>(items.at(index));
    CommonHelper::SetText(m_itemName, m_itemData->m_itemName);
}

void UIDebugItem::OnPointerClick(const PointerEvent&) {
    if (m_itemData) {
        m_onClickItem.Raise(m_itemData);
    }
}

}  // namespace dralm
