/*
 * Sorts a stock of item counts by category, then hands the grid those of the chosen tab. TypeBag
 * has to run before SwitchTab, which reads only the sorted lists.
 */
#include "ui/bag/UIBagContent.h"

#include "tables/Tables.h"
#include "ui/widgets/TolvarScrollGrid.h"

namespace dralm {

DRALM_COMPONENT(UIBagContent);

void UIBagContent::Describe(Fields& fields) {
    fields("m_bagScrollGrid", m_bagScrollGrid);
}

void UIBagContent::SetData() {
    // Emptied first, or showing the bag again would list each item twice.
    m_bagDataDict = {};
    m_itemCountDict = {{1300001, 10}, {1300002, 3}, {1300003, 15}, {1300004, 0},
                       {1300005, 10}, {1300007, 3}, {1300008, 15}};
}

void UIBagContent::TypeBag() {
    SetData();
    for (const auto& [categoryId, category] : DICT_ITEMS_TYPE::Para()) {
        if (category.ID == ResourceItemType) {
            continue;
        }
        std::vector<BagItemIdCount>& items = m_bagDataDict[categoryId];
        for (const auto& [itemId, item] : DICT_ITEMS::Para()) {
            // Asks whether the id is in the stock, not how many there are, so 1300004 is listed
            // with a count of 0.
            if (item.TYPE == categoryId && m_itemCountDict.contains(itemId)) {
                items.push_back({itemId, m_itemCountDict.at(itemId)});
            }
        }
    }
}

void UIBagContent::SwitchTab(int index) {
    DataList listed;
    for (const auto& [categoryId, items] : m_bagDataDict) {
        if (index == 0 || index == categoryId) {
            listed.insert(listed.end(), items.begin(), items.end());
        }
    }
    m_bagScrollGrid->CreateChildren(listed);
}

}  // namespace dralm
