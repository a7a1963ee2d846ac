/*
 * Fills the bag's two kinds of cells, a category's tab and an item's icon with its count, each
 * from the list entry at its index.
 */
#include "ui/bag/UIBagCells.h"

#include "tables/Tables.h"
#include "ui/bag/UIBagContent.h"
#include "ui/widgets/TableList.h"

namespace dralm {

DRALM_COMPONENT(UIBagTab);
DRALM_COMPONENT(UIBagItem);

void UIBagTab::Describe(Fields& fields) {
    TolvarTabItem::Describe(fields);
    fields("m_tabIcon", m_tabIcon);
    fields("m_tabName", m_tabName);
}

void UIBagTab::FillData(const DataList& rows, int index) {
    const auto& category = RowAt<ITEMS_TYPE_DATA>(rows, index);
    Object().SetName(Format("Category{0}", category.ID));
    m_tabIcon->CreateSprite(category.ATLAS, category.ICON);
    m_tabName->SetText(category.NAME);
}

void UIBagItem::Describe(Fields& fields) {
    fields("m_itemIcon", m_itemIcon);
}

void UIBagItem::FillData(const DataList& pairs, int index) {
    // The cast needs exactly a BagItemIdCount; an entry of another type throws.
    const auto pair = std::any_cast<BagItemIdCount>(pairs.at(index));
    m_itemId = pair.m_itemId;
    m_itemCount = pair.m_itemCount;
    // Used below without a null check. UIBagContent keeps to this by listing only ids that it met
    // in DICT_ITEMS.
    m_item = DICT_ITEMS::Para().Find(m_itemId);
    m_itemIcon->SetName(m_item->NAME);
    m_itemIcon->SetCount(m_itemCount);
    m_itemIcon->CreateSprite(m_item->ATLAS, m_item->ICON);
}

}  // namespace dralm
