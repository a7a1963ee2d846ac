/*
 * Opens the bag by joining its tabs to the page below them.
 */
#include "ui/bag/UIBag.h"

#include "tables/Tables.h"
#include "ui/bag/UIBagContent.h"
#include "ui/items/UISystemTitlebar.h"

namespace dralm {

DRALM_COMPONENT(UIBag);

void UIBag::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_titlebar", m_titlebar);
    fields("m_bagTab", m_bagTab);
    fields("m_bagContent", m_bagContent);
}

EventMap UIBag::GetUIEventMap() {
    return {{EEventType::Bag_Show, {this, &UIBag::Show}},
            {EEventType::Bag_Hide, {this, &UIBag::Hide}}};
}

void UIBag::OnShowed(const EventPtr&) {
    DataList categories;
    for (const auto& [id, category] : DICT_ITEMS_TYPE::Para()) {
        // Resources get no tab; TypeBag leaves out the same category.
        if (category.ID != ResourceItemType) {
            categories.emplace_back(&category);
        }
    }
    m_bagTab->SetTabs(categories);
    // The stock must be sorted and the handler set before a tab is chosen, because SwitchTab lists
    // only what TypeBag has sorted.
    m_bagContent->TypeBag();
    m_bagTab->onSwitch = {m_bagContent, &UIBagContent::SwitchTab};
    m_bagTab->SetIndex(0);
}

}  // namespace dralm
