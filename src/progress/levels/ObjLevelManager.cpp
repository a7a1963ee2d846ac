/*
 * Runs the campaign: which chapters and levels are open, which level comes next, and when
 * everything is locked to start over. After LoadData, OnEnterGame brings the saved state in line
 * with the tables. On a win, OnLevelCompleted has to come before UnlockAfterWin, because unlocking
 * depends on what is completed. Chapters and levels form chains through the REQUIRE id of their
 * rows, so the templates here serve both.
 */
#include "progress/levels/ObjLevelManager.h"

#include <algorithm>

#include "frame/log/Debugger.h"
#include "progress/save/SaveRecords.h"
#include "tables/records/LevelTables.h"

namespace dralm {
namespace {

/// Far beyond any player, and low enough for the windows to count on from it.
constexpr int MostWins = 1'000'000'000;

template <class Step, class Test> Step* FindFirst(OrderedMap<int, Step>& steps, Test test) {
    for (auto& [id, step] : steps) {
        if (test(step)) {
            return &step;
        }
    }
    return nullptr;
}

// An id of 0 finds the first step that requires nothing, which is the start of the chain.
template <class Step> Step* FindNext(OrderedMap<int, Step>& steps, int id) {
    return FindFirst(steps, [id](Step& step) { return step.m_DATA && step.m_DATA->REQUIRE == id; });
}

// The step must have its table row; the callers check that first. A required id that is not in the
// map counts as not met.
template <class Step> bool IsRequirementMet(const OrderedMap<int, Step>& steps, const Step& step) {
    const Step* required = steps.Find(step.m_DATA->REQUIRE);
    return step.m_DATA->REQUIRE == 0 || (required && required->IsCompleted());
}

template <class Step> bool HasNew(const OrderedMap<int, Step>& steps) {
    return std::ranges::any_of(steps, [](const auto& entry) { return entry.second.IsNew(); });
}

template <class Step> void RelockUnlocked(OrderedMap<int, Step>& steps) {
    for (auto& [id, step] : steps) {
        // Steps that were still locked are passed over, so they are not marked as recycled.
        if (step.IsUnlock()) {
            step.Relock();
        }
    }
}

template <class Step, class Test> void RemoveIf(OrderedMap<int, Step>& steps, Test test) {
    for (auto next = steps.begin(); next != steps.end();) {
        // Moves on before the removal, so that the loop does not continue from an entry that is
        // gone.
        const auto& [id, step] = *next++;
        if (test(step)) {
            steps.Remove(id);
        }
    }
}

}  // namespace

void ObjLevelManager::LoadData(const Storage_LevelManager& storage) {
    m_chapters.Clear();
    m_levels.Clear();
    for (const Storage_Chapter& chapter : storage.m_chapters) {
        m_chapters.Add(chapter.m_chapterID, ObjChapter(chapter));
    }
    for (const Storage_Level& level : storage.m_levels) {
        m_levels.Add(level.m_levelID, ObjLevel(level));
    }
    m_lastSelectLevelID = storage.m_lastSelectLevelID;
    SetCompletedLevelCount(storage.m_completedLevelCount);
}

// The order matters. Missing chapters are added before the clean-up, which drops levels whose
// chapter is absent. Completed chapters are settled before the unlocking that depends on them. The
// new marks are cleared after it, so what opens here is not shown as new. The next level is chosen
// last, from the final state.
void ObjLevelManager::OnEnterGame() {
    AddMissingRows();
    RemoveStaleEntries();
    for (auto& [id, chapter] : m_chapters) {
        CheckChapterIsComplete(&chapter);
    }
    CheckCanUnlock();
    SetNotNew();
    CheckNextEnterLevel();
}

void ObjLevelManager::OnEnterLevel(int levelID) {
    if (m_levels.Contains(levelID)) {
        m_lastSelectLevelID = levelID;
        Debugger::Log("[pruv] ObjLevelManager: 进入关卡：{0}", levelID);
    }
}

void ObjLevelManager::OnLevelCompleted(int levelID) {
    ObjLevel* level = GetLevelData(levelID);
    if (!level) {
        return;
    }
    if (!level->IsCompleted()) {
        Debugger::Log("[pruv] 关卡：{0}设为已完成！", levelID);
        level->SetCompleted();
        // Needs the table row, which the entries left by RemoveStaleEntries have.
        CheckChapterIsCompleted(level->m_DATA->CHAPTER_ID);
    }
    // Counts wins, not distinct levels: winning an old level again raises it too.
    SetCompletedLevelCount(m_completedLevelCount + 1);
    Debugger::Log("[pruv] 已完成关卡数：{0}", m_completedLevelCount);
}

void ObjLevelManager::SetCompletedLevelCount(int count) {
    // At the limit, one more win makes 1,000,000,001, which still fits an int and is cut back
    // here.
    m_completedLevelCount = std::clamp(count, 0, MostWins);
}

std::vector<ObjLevel*> ObjLevelManager::FindLevelsInChapter(int chapterID) {
    std::vector<ObjLevel*> levels;
    for (auto& [id, level] : m_levels) {
        if (level.m_DATA && level.m_DATA->CHAPTER_ID == chapterID) {
            levels.push_back(&level);
        }
    }
    return levels;
}

ObjLevel* ObjLevelManager::FindOpenLevel() {
    return FindFirst(
        m_levels, [](const ObjLevel& level) { return level.IsUnlock() && !level.IsCompleted(); });
}

ObjLevel* ObjLevelManager::GetNextLevelData(int levelID) {
    return FindNext(m_levels, levelID);
}

// Wraps around: after the last level comes the first one that requires nothing.
ObjLevel* ObjLevelManager::GetNextEnterLevelData(int levelID) {
    ObjLevel* next = GetNextLevelData(levelID);
    return next ? next : GetNextLevelData(0);
}

ObjChapter* ObjLevelManager::GetNextChapterData(int chapterID) {
    return FindNext(m_chapters, chapterID);
}

ObjChapter* ObjLevelManager::GetNextEnterChapterData(int chapterID) {
    ObjChapter* next = GetNextChapterData(chapterID);
    return next ? next : GetNextChapterData(0);
}

bool ObjLevelManager::HasNewLevel() const {
    return HasNew(m_levels);
}

bool ObjLevelManager::HasNewChapter() const {
    return HasNew(m_chapters);
}

void ObjLevelManager::SetNotNew() {
    for (auto& [id, chapter] : m_chapters) {
        chapter.SetNotNew();
    }
    for (auto& [id, level] : m_levels) {
        level.SetNotNew();
    }
}

// Chapters go first, because a level opens only in an unlocked chapter. Several chapters may open
// in one call, and the result names the last of them, but the level loop stops after one.
UnlockLevelResult ObjLevelManager::CheckCanUnlock() {
    UnlockLevelResult result;
    for (auto& [id, chapter] : m_chapters) {
        if (CheckChapterCanUnlock(&chapter)) {
            result.m_newChapter = &chapter;
            Debugger::Log("[pruv] 解锁章节：{0}", id);
        }
    }
    for (auto& [id, level] : m_levels) {
        if (CheckLevelCanUnlock(&level)) {
            result.m_hasNewLevel = true;
            result.m_newLevel = &level;
            Debugger::Log("[pruv] 解锁关卡：{0}", id);
            break;
        }
    }
    return result;
}

UnlockLevelResult ObjLevelManager::UnlockAfterWin() {
    const UnlockLevelResult result = CheckCanUnlock();
    // Winning an old level again unlocks nothing either, but must not cost the campaign.
    if (result.m_hasNewLevel || FindOpenLevel()) {
        return result;
    }
    // Reached when the win opened nothing and no unlocked level is left to complete, as after the
    // last level of the campaign.
    RelockLevelsAndChapters();
    // With the completed marks gone, the steps without a requirement can open again, so the result
    // carries the first level of the new round.
    return CheckCanUnlock();
}

bool ObjLevelManager::CheckChapterCanUnlock(ObjChapter* chapter) {
    if (!chapter || !chapter->m_DATA || chapter->IsUnlock() ||
        !IsRequirementMet(m_chapters, *chapter)) {
        return false;
    }
    chapter->Unlock();
    return true;
}

bool ObjLevelManager::CheckLevelCanUnlock(ObjLevel* level) {
    if (!level || !level->m_DATA || level->IsUnlock()) {
        return false;
    }
    const ObjChapter* chapter = GetChapterData(level->m_DATA->CHAPTER_ID);
    // Both must hold: the level's chapter is unlocked, and the level it requires is completed.
    // Completing the previous level is not enough while the chapter is locked.
    if (!chapter || !chapter->IsUnlock() || !IsRequirementMet(m_levels, *level)) {
        return false;
    }
    level->Unlock();
    return true;
}

void ObjLevelManager::CheckChapterIsComplete(ObjChapter* chapter) {
    // A chapter without levels has no uncompleted one, so it counts as completed.
    if (chapter && !FindUncompletedLevel(chapter->ChapterID())) {
        chapter->SetCompleted();
    }
}

void ObjLevelManager::CheckChapterIsCompleted(int chapterID) {
    ObjChapter* chapter = GetChapterData(chapterID);
    if (!chapter || chapter->IsCompleted()) {
        return;
    }
    if (const ObjLevel* level = FindUncompletedLevel(chapterID)) {
        Debugger::Log("[pruv] 章节：{0} 关卡：{1} 未完成！", chapterID, level->LevelID());
        return;
    }
    chapter->SetCompleted();
    Debugger::Log("[pruv] 章节：{0}设为已完成！", chapterID);
}

// Moves the remembered level on once it is completed. If level 6 requires level 5, and 5 was the
// last one and is done, 6 is taken when it is open, otherwise the first open level. An unknown or
// uncompleted last level is left as it is.
void ObjLevelManager::CheckNextEnterLevel() {
    const ObjLevel* last = GetLevelData(m_lastSelectLevelID);
    if (!last || !last->IsCompleted()) {
        return;
    }
    const ObjLevel* next = GetNextLevelData(m_lastSelectLevelID);
    if (!next || !next->IsUnlock() || next->IsCompleted()) {
        next = FindOpenLevel();
    }
    if (next) {
        m_lastSelectLevelID = next->LevelID();
        return;
    }
    // Nothing is open any more, so the campaign starts over. Unlocking marks steps as new, hence
    // the second clearing below.
    RelockLevelsAndChapters();
    CheckCanUnlock();
    SetNotNew();
}

// Touches the state flags and the last level; scores, stars and the count of wins stay.
void ObjLevelManager::RelockLevelsAndChapters() {
    Debugger::Log("[pruv] ObjLevelManager.RelockLevelsAndChapters() 重新锁上所有关卡！");
    RelockUnlocked(m_levels);
    RelockUnlocked(m_chapters);
    m_lastSelectLevelID = 0;
}

void ObjLevelManager::AddMissingRows() {
    for (const auto& [id, row] : DICT_CHAPTER::Para()) {
        // Add fails for an id that is already there, so saved progress is not overwritten. A row
        // that was added is tested at once, so several new levels can open here, while
        // CheckCanUnlock opens one per call.
        if (m_chapters.Add(id, ObjChapter(row))) {
            CheckChapterCanUnlock(GetChapterData(id));
        }
    }
    for (const auto& [id, row] : DICT_LEVEL::Para()) {
        if (m_levels.Add(id, ObjLevel(row))) {
            CheckLevelCanUnlock(GetLevelData(id));
        }
    }
}

void ObjLevelManager::RemoveStaleEntries() {
    // Chapters go first, so that the levels of a removed chapter are dropped by the next step.
    RemoveIf(m_chapters, [](const ObjChapter& chapter) { return !chapter.m_DATA; });
    RemoveIf(m_levels, [this](const ObjLevel& level) {
        if (!level.m_DATA) {
            Debugger::Log("[vrom]移除不在表里的关卡,ID:{0}", level.LevelID());
        }
        // The null test must come first, since the second one reads the row.
        return !level.m_DATA || !m_chapters.Contains(level.m_DATA->CHAPTER_ID);
    });
}

ObjLevel* ObjLevelManager::FindUncompletedLevel(int chapterID) {
    const std::vector<ObjLevel*> levels = FindLevelsInChapter(chapterID);
    const auto found = std::ranges::find_if_not(levels, &ObjLevel::IsCompleted);
    return found == levels.end() ? nullptr : *found;
}

}  // namespace dralm
