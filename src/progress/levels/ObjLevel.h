// The player's state of one chapter and of one level.
#pragma once

namespace dralm {

struct CHAPTER_DATA;
struct LEVEL_DATA;
struct Storage_Chapter;
struct Storage_Level;

/// What chapters and levels share: locked, then unlocked and new, then completed, and locked again
/// as "recycled" when the campaign starts over.
class CampaignStep {
public:
    bool IsUnlock() const { return m_isUnlock; }
    bool IsCompleted() const { return m_isCompleted; }
    bool IsNew() const { return m_isNew; }
    bool IsRecycle() const { return m_isRecycle; }

    void Unlock();
    void SetCompleted() { m_isCompleted = true; }
    void SetNotNew() { m_isNew = false; }

protected:
    CampaignStep() = default;
    CampaignStep(bool isUnlock, bool isCompleted, bool isRecycle)
        : m_isUnlock(isUnlock), m_isCompleted(isCompleted), m_isRecycle(isRecycle) {}

    void Recycle();

private:
    bool m_isUnlock = false;
    bool m_isCompleted = false;
    bool m_isRecycle = false;
    bool m_isNew = false;
};

class ObjChapter : public CampaignStep {
public:
    ObjChapter() = default;
    explicit ObjChapter(const CHAPTER_DATA& row);
    explicit ObjChapter(const Storage_Chapter& storage);

    int ChapterID() const { return m_chapterID; }
    void Relock();

    const CHAPTER_DATA* m_DATA = nullptr;

private:
    int m_chapterID = 0;
};

class ObjLevel : public CampaignStep {
public:
    ObjLevel() = default;
    explicit ObjLevel(const LEVEL_DATA& row);
    explicit ObjLevel(const Storage_Level& storage);

    int LevelID() const { return m_levelID; }
    int StarCount() const { return m_starCount; }
    int HighestScore() const { return m_highestScore; }

    void Relock() { Recycle(); }
    // These keep the larger value.
    void UpdateScore(int score);
    void UpdateStars(int stars);

    const LEVEL_DATA* m_DATA = nullptr;

private:
    int m_levelID = 0;
    int m_starCount = 0;
    int m_highestScore = 0;
};

}  // namespace dralm
