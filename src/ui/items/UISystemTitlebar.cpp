/*
 * Fills the bar above a screen whenever it is shown: the title is looked up in the system table by
 * m_type, and the resource counters are built from the items table. Starting hooks up the return
 * button, which leads to the main home state, and shows the bar. A title or resource area that is
 * inactive is left alone.
 */
#include "ui/items/UISystemTitlebar.h"

#include "frame/log/Debugger.h"
#include "frame/root/GameRoot.h"
#include "tables/Tables.h"
#include "ui/items/UIResourceItem.h"
#include "ui/widgets/TolvarControls.h"
#include "ui/widgets/TolvarScrollGrid.h"

namespace dralm {

DRALM_COMPONENT(UISystemTitlebar);

void UISystemTitlebar::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_titleLabel", m_titleLabel);
    fields("m_returnBtn", m_returnBtn);
    fields("m_resourceParent", m_resourceParent);
    fields("m_resourcePrefab", m_resourcePrefab);
    fields("m_type", m_type);
}

const GAME_SYSTEM_INFO_DATA* UISystemTitlebar::GetSystemData() const {
    // The enum's number doubles as the row id, so EGameStateType and the ids in the table have to
    // stay aligned.
    const int id = static_cast<int>(m_type);
    const GAME_SYSTEM_INFO_DATA* row = DICT_GAME_SYSTEM_INFO::Para().Find(id);
    if (!row) {
        Debugger::LogError("[UITitlebar] 请检查DICT_GAME_SYSTEM_INFO表，系统id={0}不存在", id);
    }
    return row;
}

void UISystemTitlebar::ShowResources() {
    // Clearing first makes a repeated show rebuild the counters instead of adding a second set.
    m_resourceParent->CleanChildren();
    for (const auto& [id, row] : DICT_ITEMS::Para()) {
        if (row.TYPE == ResourceItemType) {
            m_resourceParent->AddChild<UIResourceItem>(&m_resourcePrefab->Object())
                ->SetResource(row.ID);
        }
    }
    // Matters to direct callers, as OnShowed gets here only when the parent is already active.
    m_resourceParent->Object().SetActive(true);
}

void UISystemTitlebar::OnClicked_Return() {
    GameRoot::SwitchToState(EGameStateType::MainHome);
}

void UISystemTitlebar::OnStarted() {
    m_returnBtn->GetButton()->onClick.Add(this, &UISystemTitlebar::OnClicked_Return);
    Show();
}

void UISystemTitlebar::OnShowed(const EventPtr&) {
    if (m_titleLabel->Object().IsActive()) {
        const GAME_SYSTEM_INFO_DATA* row = GetSystemData();
        // A missing row yields a blank title; GetSystemData has already logged the error.
        m_titleLabel->SetText(row ? std::string(row->NAME) : "");
    }
    if (m_resourceParent->Object().IsActive()) {
        ShowResources();
    }
}

}  // namespace dralm
