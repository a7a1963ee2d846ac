#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "progress/levels/ObjLevel.h"

namespace dralm {

struct Storage_LevelManager;

struct UnlockLevelResult {
    bool m_hasNewLevel = false;
    ObjLevel* m_newLevel = nullptr;
    ObjChapter* m_newChapter = nullptr;
};

/// The campaign as the player has it. Chapters and levels unlock along the REQUIRE chains of their
/// tables; when nothing is left to win, all are locked again and the campaign starts over.
class ObjLevelManager {
public:
    void LoadData(const Storage_LevelManager& storage);
    /// Merges the saved state with the tables, unlocks what is due and selects the level to play.
    void OnEnterGame();
    void OnEnterLevel(int levelID);
    void OnLevelCompleted(int levelID);

    int LastSelectLevelID() const { return m_lastSelectLevelID; }
    void SetLastSelectLevelID(int levelID) { m_lastSelectLevelID = levelID; }
    /// All wins so far, repeats included.
    int CompletedLevelCount() const { return m_completedLevelCount; }
    void SetCompletedLevelCount(int count);

    ObjLevel* GetLevelData(int levelId) { return m_levels.Find(levelId); }
    ObjChapter* GetChapterData(int chapterID) { return m_chapters.Find(chapterID); }
    std::vector<ObjLevel*> FindLevelsInChapter(int chapterID);
    /// The first level that is unlocked and not yet won.
    ObjLevel* FindOpenLevel();
    /// The first level that requires this one.
    ObjLevel* GetNextLevelData(int levelID);
    /// The next level, or after the last one the first.
    ObjLevel* GetNextEnterLevelData(int levelID);
    ObjChapter* GetNextChapterData(int chapterID);
    ObjChapter* GetNextEnterChapterData(int chapterID);

    bool HasNewLevel() const;
    bool HasNewChapter() const;
    void SetNotNew();

    /// Unlocks every chapter that is due, and at most one level.
    UnlockLevelResult CheckCanUnlock();
    /// The unlock check of a win. When it leaves no level to be won, the campaign starts over.
    UnlockLevelResult UnlockAfterWin();
    bool CheckChapterCanUnlock(ObjChapter* chapter);
    bool CheckLevelCanUnlock(ObjLevel* level);
    void CheckChapterIsComplete(ObjChapter* chapter);
    void CheckChapterIsCompleted(int chapterID);
    /// Moves the selection on from a level that is already won.
    void CheckNextEnterLevel();
    void RelockLevelsAndChapters();

    OrderedMap<int, ObjLevel> m_levels;
    OrderedMap<int, ObjChapter> m_chapters;

private:
    void AddMissingRows();
    void RemoveStaleEntries();
    ObjLevel* FindUncompletedLevel(int chapterID);

    int m_lastSelectLevelID = 0;
    int m_completedLevelCount = 0;
};

}  // namespace dralm
