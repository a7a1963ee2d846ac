/*
 * Keeps a row of page marks and the previous and next buttons in step with a current page counted
 * from 0. CreateIndex has to come first, since the number of marks serves as the number of pages.
 * A click goes through ChangePage, which tells the listener and then calls SelectIndex; calling
 * SelectIndex directly moves the display without telling anyone.
 */
#include "ui/items/UIPage.h"

#include "frame/utilities/CommonHelper.h"

namespace dralm {

DRALM_COMPONENT(UIPageIndex);
DRALM_COMPONENT(UIPage);

void UIPageIndex::Describe(Fields& fields) {
    fields("m_selectObj", m_selectObj);
}

void UIPageIndex::OnSelect() {
    CommonHelper::SetObjActive(m_selectObj, true);
}

void UIPageIndex::OnDisselect() {
    CommonHelper::SetObjActive(m_selectObj, false);
}

void UIPage::Describe(Fields& fields) {
    fields("m_indexPrefab", m_indexPrefab);
    fields("m_indexRoot", m_indexRoot);
    fields("m_previousBtn", m_previousBtn);
    fields("m_nextBtn", m_nextBtn);
}

void UIPage::Expose(Operations& operations) {
    operations("CreateIndex", this, &UIPage::CreateIndex);
    operations("ChangePage", this, &UIPage::ChangePage);
}

void UIPage::CreateIndex(int count) {
    // Old marks go first, so repeated calls do not pile them up. m_curIndex is not touched, so a
    // SelectIndex call has to follow before buttons and marks match the new count.
    CommonHelper::DestroyChildren(m_indexRoot);
    m_allIndexes.clear();
    for (int i = 0; i < count; ++i) {
        m_allIndexes.push_back(Instantiate(m_indexPrefab, &m_indexRoot->Object()));
    }
}

void UIPage::ChangePage(int index) {
    // The listener runs while m_curIndex still holds the page being left.
    m_onSelectIndex(index);
    SelectIndex(index);
}

void UIPage::SelectIndex(int index) {
    m_curIndex = index;
    const auto count = std::ssize(m_allIndexes);
    // With 3 pages, index 0 offers only next, index 1 both and index 2 only previous; a single
    // page or none offers neither.
    CommonHelper::SetObjActive(m_nextBtn, count > 1 && index < count - 1);
    CommonHelper::SetObjActive(m_previousBtn, count > 1 && index > 0);
    for (int i = 0; i < count; ++i) {
        if (i == index) {
            m_allIndexes[i]->OnSelect();
        } else {
            m_allIndexes[i]->OnDisselect();
        }
    }
}

void UIPage::OnClick_PreviousPage() {
    if (m_curIndex > 0) {
        ChangePage(m_curIndex - 1);
    }
}

void UIPage::OnClick_NextPage() {
    if (m_curIndex + 1 < std::ssize(m_allIndexes)) {
        ChangePage(m_curIndex + 1);
    }
}

void UIPage::OnFirstRun() {
    m_nextBtn->onClick.Add(this, &UIPage::OnClick_NextPage);
    m_previousBtn->onClick.Add(this, &UIPage::OnClick_PreviousPage);
}

}  // namespace dralm
