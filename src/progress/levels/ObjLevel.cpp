/*
 * Moves chapters and levels through their locked, unlocked and completed states, and keeps the
 * best score and stars of a level.
 */
#include "progress/levels/ObjLevel.h"

#include <algorithm>

#include "progress/save/SaveRecords.h"
#include "tables/records/LevelTables.h"

namespace dralm {

void CampaignStep::Unlock() {
    // A repeated call must not mark a step as new again once the player has seen it.
    if (!m_isUnlock) {
        m_isUnlock = true;
        m_isNew = true;
    }
}

// Leaves the new mark alone; the chapter's Relock clears it separately. The recycled mark survives
// the next Unlock.
void CampaignStep::Recycle() {
    m_isUnlock = false;
    m_isCompleted = false;
    m_isRecycle = true;
}

ObjChapter::ObjChapter(const CHAPTER_DATA& row) : m_DATA(&row), m_chapterID(row.ID) {}

ObjChapter::ObjChapter(const Storage_Chapter& storage)
    : CampaignStep(storage.m_isUnlock, storage.m_isCompleted, storage.m_isRecycle),
      m_DATA(DICT_CHAPTER::Para().Find(storage.m_chapterID)), m_chapterID(storage.m_chapterID) {}

void ObjChapter::Relock() {
    Recycle();
    SetNotNew();
}

ObjLevel::ObjLevel(const LEVEL_DATA& row) : m_DATA(&row), m_levelID(row.ID) {}

// The row pointer is null when the table no longer has the id; ObjLevelManager removes such
// entries on entering the game.
ObjLevel::ObjLevel(const Storage_Level& storage)
    : CampaignStep(storage.m_isUnlock, storage.m_isCompleted, storage.m_isRecycle),
      m_DATA(DICT_LEVEL::Para().Find(storage.m_levelID)), m_levelID(storage.m_levelID) {}

void ObjLevel::UpdateScore(int score) {
    m_highestScore = std::max(m_highestScore, score);
}

void ObjLevel::UpdateStars(int stars) {
    m_starCount = std::max(m_starCount, stars);
}

}  // namespace dralm
