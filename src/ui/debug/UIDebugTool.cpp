/*
 * Runs the picker from opening to confirmation. Init fills the grid and listens to its cells; a
 * click on a cell only stores the entry and shows its name. Confirming raises m_onConfirm with the
 * stored entry and closes the list, while closing it without confirming keeps the choice for the
 * next time.
 */
#include "ui/debug/UIDebugTool.h"

#include "frame/utilities/CommonHelperUI.h"

namespace dralm {

DRALM_COMPONENT(UIDebugTool);

void UIDebugTool::Describe(Fields& fields) {
    fields("m_openDebugUI", m_openDebugUI);
    fields("m_debugUI", m_debugUI);
    fields("m_scrollGrid", m_scrollGrid);
    fields("m_selectItemName", m_selectItemName);
    fields("m_confirmBtn", m_confirmBtn);
    fields("m_closeBtn", m_closeBtn);
}

void UIDebugTool::Init(const std::vector<DebugItemPtr>& items) {
    m_scrollGrid->CreateChildren(DataList(items.begin(), items.end()));
    // The cells have to be created first, as the handler is added to the cells found below the
    // grid.
    for (const Ref<UIDebugItem>& cell : m_scrollGrid->GetComponentsInChildren<UIDebugItem>(true)) {
        cell->m_onClickItem.Add(this, &UIDebugTool::OnSelectItem);
    }
}

void UIDebugTool::OnSelectItem(const DebugItemPtr& item) {
    if (item) {
        m_selectItemData = item;
        CommonHelper::SetText(m_selectItemName, item->m_itemName);
    }
}

void UIDebugTool::ShowDebugUI() {
    CommonHelper::SetObjActive(m_debugUI, true);
}

void UIDebugTool::HideDebugUI() {
    CommonHelper::SetObjActive(m_debugUI, false);
}

void UIDebugTool::OnClick_Confirm() {
    // With no listener the list stays open, just as it does without a choice.
    if (m_selectItemData && !m_onConfirm.Empty()) {
        m_onConfirm.Raise(m_selectItemData);
        HideDebugUI();
    }
}

bool UIDebugTool::OnClickStartGame(const EventPtr&) {
    // Turns off the object that carries the picker, whereas HideDebugUI turns off only the list.
    Object().SetActive(false);
    return false;
}

void UIDebugTool::OnCreate() {
    CommonHelper::SetText(m_selectItemName, "");
    BindDebugButton(m_openDebugUI, {this, &UIDebugTool::ShowDebugUI});
    CommonHelper::SetObjActive(m_openDebugUI, true);
    BindDebugButton(m_confirmBtn, {this, &UIDebugTool::OnClick_Confirm});
    BindDebugButton(m_closeBtn, {this, &UIDebugTool::OnClick_Close});
    // The list starts closed and is opened by its button.
    HideDebugUI();
}

void BindDebugButton(Ref<Button> button, Action action) {
    if (button) {
        button->onClick.Add(std::move(action));
    }
}

}  // namespace dralm
