/*
 * Keeps a row of tabs in step with a data list and lets at most one be selected. SetTabs rebuilds
 * the row and ties each button to Switch; SetIndex ends there too. Switch turns the old highlight
 * off, selects the new tab and then tells onSwitch.
 */
#include "ui/widgets/TolvarTab.h"

#include "frame/utilities/CommonHelper.h"

namespace dralm {

DRALM_COMPONENT(TolvarTab);

void TolvarTabItem::Describe(Fields& fields) {
    fields("m_button", m_button);
    fields("m_selectHighLight", m_selectHighLight);
}

void TolvarTabItem::ShowSelectHighLight(bool show) {
    CommonHelper::SetObjActive(m_selectHighLight, show);
}

void TolvarTab::Describe(Fields& fields) {
    fields("m_tabRoot", m_tabRoot);
    fields("m_tabPrefab", m_tabPrefab);
}

void TolvarTab::ClearTabs() {
    TolvarUITool::ClearChildren(m_tabRoot);
    m_tabs.clear();
    // An index left from the old row could point past the end of the next one when Switch
    // deselects the previous tab.
    m_index = -1;
}

void TolvarTab::SetTabs(const DataList& datas) {
    ClearTabs();
    for (int index = 0; index < std::ssize(datas); ++index) {
        const Ref<TolvarTabItem> item = Instantiate(m_tabPrefab, &m_tabRoot->Object());
        item->Object().SetActive(true);
        m_tabs.push_back(item);
        item->FillData(datas, index);
        item->GetButton()->onClick.Add(this, [this, item] { Switch(item); });
    }
}

void TolvarTab::SetIndex(int index) {
    if (index >= 0 && index < TabCount()) {
        Switch(m_tabs[index]);
    }
}

void TolvarTab::Switch(Ref<TolvarTabItem> item) {
    const auto found = std::find(m_tabs.begin(), m_tabs.end(), item);
    const auto index = static_cast<int>(found - m_tabs.begin());
    if (found == m_tabs.end() || index == m_index) {
        return;
    }
    if (m_index >= 0) {
        m_tabs[m_index]->OnDisSelected();
    }
    // Stored before the calls below, so a handler that reads Index() sees the new tab.
    m_index = index;
    item->OnSelected();
    onSwitch(m_index);
}

}  // namespace dralm
