/*
 * Fills a scroll grid with one cell for each row of the achievement table. Showing the window and
 * the update event both go through UpdateAchievements, which hands all the rows to the grid anew;
 * a cell then takes its own row by index.
 */
#include "ui/achievements/UIAchievement.h"

#include "tables/Tables.h"
#include "ui/widgets/TableList.h"
#include "ui/widgets/TolvarText.h"

namespace dralm {

DRALM_COMPONENT(UIAchievement);
DRALM_COMPONENT(UIAchievementItem);

void UIAchievement::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_scrollGrid", m_scrollGrid);
}

EventMap UIAchievement::GetUIEventMap() {
    return {{EEventType::Achievement_Show, {this, &UIAchievement::Show}},
            {EEventType::Achievement_Update, {this, &UIAchievement::OnEventAchievementUpdate}}};
}

void UIAchievement::UpdateAchievements() {
    m_scrollGrid->CreateChildren(RowsOf<DICT_ACHIEVEMENT>());
}

bool UIAchievement::OnEventAchievementUpdate(const EventPtr&) {
    UpdateAchievements();
    return false;
}

void UIAchievementItem::Describe(Fields& fields) {
    fields("m_name", m_name);
    fields("m_description", m_description);
    fields("m_badges", m_badges);
}

void UIAchievementItem::FillData(const DataList& rows, int index) {
    const auto& achievement = RowAt<ACHIEVEMENT_DATA>(rows, index);
    m_name->SetText(achievement.NAME);
    m_description->SetText(achievement.DESCRIPTION);
    for (int badge = 0; badge < std::ssize(m_badges); ++badge) {
        // Types count from 1 and badges from 0, so type 2 shows m_badges[1]. A type outside the
        // list hides them all.
        m_badges[badge]->SetActive(badge + 1 == achievement.TYPE);
    }
}

}  // namespace dralm
