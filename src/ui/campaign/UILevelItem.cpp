/*
 * Turns one level table row and the player's progress on that level into a list button. SetData
 * picks one of three looks, and each goes through ShowLook, which sets all four state objects so
 * that nothing of an earlier look remains. A click passes the stored progress object on in an
 * event, for unlocked levels only.
 */
#include "ui/campaign/UILevelItem.h"

#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"
#include "frame/utilities/CommonHelperUI.h"
#include "progress/player/ObjPlayer.h"
#include "tables/records/LevelTables.h"
#include "ui/events/UIEvents.h"

namespace dralm {

DRALM_COMPONENT(UILevelItem);

void UILevelItem::Describe(Fields& fields) {
    fields("m_levelName", m_levelName);
    fields("m_lockingObj", m_lockingObj);
    fields("m_unlockObj", m_unlockObj);
    fields("m_passedObj", m_passedObj);
    fields("m_openObj", m_openObj);
    fields("m_stars", m_stars);
    fields("m_button", m_button);
}

void UILevelItem::OnFirstRun() {
    m_button->onClick.Add(this, &UILevelItem::OnClick_ShowLevelDetail);
}

void UILevelItem::SetData(const LEVEL_DATA& row) {
    Debugger::Log("[pruv] 添加关卡按钮：{0}", row.ID);
    // Only the address is kept, so the row must outlive this item.
    m_levelExcelData = &row;
    Object().SetName(Format("Level{0}", row.LEVEL));
    CommonHelper::SetText(m_levelName, row.LEVEL);
    m_objLevelData = Player().m_levelMgr.GetLevelData(row.ID);
    // Without progress data the name is already set, but the stars, button and look stay as the
    // prefab has them.
    if (!m_objLevelData) {
        return;
    }
    ShowStars(m_objLevelData->StarCount());
    m_button->SetInteractable(m_objLevelData->IsUnlock());
    if (!m_objLevelData->IsUnlock()) {
        ShowLocking();
    } else if (m_objLevelData->IsCompleted()) {
        ShowPassed();
    } else {
        ShowUnlock();
    }
}

void UILevelItem::ShowStars(int count) {
    for (int i = 0; i < std::ssize(m_stars); ++i) {
        // Every slot is shown and only the filled part differs: with a count of 2 and three slots,
        // slots 0 and 1 are filled and slot 2 is empty.
        m_stars[i]->Show(i < count);
    }
}

void UILevelItem::ShowLook(bool unlocked, bool passed) {
    CommonHelper::SetObjActive(m_lockingObj, !unlocked);
    CommonHelper::SetObjActive(m_unlockObj, unlocked);
    CommonHelper::SetObjActive(m_passedObj, passed);
    CommonHelper::SetObjActive(m_openObj, unlocked && !passed);
}

void UILevelItem::OnClick_ShowLevelDetail() {
    if (m_levelExcelData && m_objLevelData && m_objLevelData->IsUnlock()) {
        RaiseEvent<ShowLevelDetailArgs>(m_objLevelData);
    }
}

}  // namespace dralm
