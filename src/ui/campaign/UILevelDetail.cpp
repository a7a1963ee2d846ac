/*
 * Shows the level that arrives with the event and reveals its stars one at a time. OnShowed keeps
 * the level's row, which the play button later passes to StartLevel. Closing stops the star
 * routine, and hiding clears the stars for the next level.
 */
#include "ui/campaign/UILevelDetail.h"

#include "battle/level/LevelStart.h"
#include "frame/scenes/SceneChangeController.h"
#include "frame/utilities/CommonHelperUI.h"
#include "progress/levels/ObjLevel.h"
#include "tables/icons/IconHelper.h"
#include "tables/records/LevelTables.h"
#include "ui/events/UIEvents.h"
#include "ui/text/TextEx.h"

namespace dralm {

DRALM_COMPONENT(UILevelDetail);

void UILevelDetail::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_playBtn", m_playBtn);
    fields("m_closeBtn", m_closeBtn);
    fields("m_levelNameTx", m_levelNameTx);
    fields("m_levelNumberTx", m_levelNumberTx);
    fields("m_chapterIcon", m_chapterIcon);
    fields("m_stars", m_stars);
    fields("m_starShowDelay", m_starShowDelay);
}

EventMap UILevelDetail::GetUIEventMap() {
    return {{EEventType::Levels_ShowDetail, {this, &UIBase::Show}}};
}

void UILevelDetail::OnStarted() {
    m_playBtn->onClick.Add(this, &UILevelDetail::OnClick_StartPlay);
    m_closeBtn->onClick.Add(this, &UILevelDetail::OnClick_Hide);
    Hide();
}

void UILevelDetail::OnShowed(const EventPtr& evt) {
    const auto args = EventAs<ShowLevelDetailArgs>(evt);
    // The fields are replaced only when the event brings a level with its table row, since
    // everything below reads through both.
    if (!args || !args->m_levelObjData || !args->m_levelObjData->m_DATA) {
        return;
    }
    m_objLevelData = args->m_levelObjData;
    m_levelExcelData = m_objLevelData->m_DATA;
    CommonHelper::SetText(m_levelNameTx, m_levelExcelData->NAME);
    if (m_levelNumberTx) {
        TextHelper::SetFormat(m_levelNumberTx, "关卡{0}", {m_levelExcelData->LEVEL});
    }
    if (m_chapterIcon) {
        IconHelper::LoadSprite(m_chapterIcon, m_levelExcelData->CHAPTER_ID);
    }
    // For a level not yet completed no routine starts, and the stars stay hidden.
    if (m_objLevelData->IsCompleted()) {
        m_showStarCoroutine = StartRoutine(ShowStars(m_objLevelData->StarCount()));
    }
}

Routine UILevelDetail::ShowStars(int count) {
    for (int i = 0; i < std::ssize(m_stars); ++i) {
        // Waits before the first star too: at 0.25 seconds, three slots appear after 0.25, 0.5 and
        // 0.75. With a count of 2, the third gets Show(false).
        co_await WaitSeconds(m_starShowDelay);
        m_stars[i]->Show(i < count);
    }
}

void UILevelDetail::OnHided(const EventPtr&) {
    for (const Ref<UIStarItem>& star : m_stars) {
        star->Hide();
    }
}

void UILevelDetail::OnClick_Hide() {
    // Stopped before hiding, so that the routine can't show another star once OnHided has hidden
    // them.
    m_showStarCoroutine.Stop();
    Hide();
}

void UILevelDetail::OnClick_StartPlay() {
    // Ignores clicks while a scene change is running, so that a double click doesn't start the
    // level again during it.
    if (!SceneChangeController::IsSwitching()) {
        CommonHelper::StartLevel(m_levelExcelData, ELoadLevelOnNoSelect::LastSelectLevel);
    }
}

}  // namespace dralm
