/*
 * Copies the state of a player's objects into the plain records that get saved. Constructing a
 * Storage_Player takes the whole snapshot, as its initializers construct the nested records and
 * those construct theirs. Data flows one way here, from the objects to the records, and the
 * records keep no reference to what they were built from.
 */
#include "progress/save/SaveRecords.h"

#include "progress/player/ObjPlayer.h"

namespace dralm {

Storage_Time::Storage_Time(const ObjTime& time)
    : m_enterTimeStamp(time.m_enterTimeStamp), m_exitTimeStamp(time.m_exitTimeStamp),
      m_totalLoginDays(time.TotalLoginDays()) {}

Storage_Exp::Storage_Exp(const ObjExp& exp)
    : m_expLevel(exp.m_expLevel), m_exp(exp.m_exp), m_totalExp(exp.m_totalExp) {}

Storage_ItemData::Storage_ItemData(const ObjItem& item)
    : m_id(item.ItemID()), m_count(item.Count()) {}

// Constructs one record from each item, in the bag's order. Both calls of Items() must refer to
// the same container, since iterators of two separate copies would not form a range.
Storage_Bag::Storage_Bag(const ObjBag& bag) : m_items(bag.Items().begin(), bag.Items().end()) {}

Storage_Chapter::Storage_Chapter(const ObjChapter& chapter)
    : m_chapterID(chapter.ChapterID()), m_isUnlock(chapter.IsUnlock()),
      m_isCompleted(chapter.IsCompleted()), m_isRecycle(chapter.IsRecycle()) {}

Storage_Level::Storage_Level(const ObjLevel& level)
    : m_levelID(level.LevelID()), m_isUnlock(level.IsUnlock()), m_isCompleted(level.IsCompleted()),
      m_isRecycle(level.IsRecycle()) {}

Storage_LevelManager::Storage_LevelManager(const ObjLevelManager& manager)
    : m_lastSelectLevelID(manager.LastSelectLevelID()),
      m_completedLevelCount(manager.CompletedLevelCount()) {
    // The keys are dropped, as each record carries its own ID. The records' constructors are
    // explicit, so emplace_back works where push_back of a chapter would not compile.
    for (const auto& [id, chapter] : manager.m_chapters) {
        m_chapters.emplace_back(chapter);
    }
    for (const auto& [id, level] : manager.m_levels) {
        m_levels.emplace_back(level);
    }
}

Storage_GuideManager::Storage_GuideManager(const ObjGuideManager& manager)
    : m_alreadyGuide(manager.m_alreadyGuide), m_isInGuide(manager.m_isInGuide) {}

// The value saved as m_offlineID is the level's ID.
Storage_Offline::Storage_Offline(const ObjOffline& offline) : m_offlineID(offline.LevelID()) {}

Storage_Advertise::Storage_Advertise(const ObjAdvertise& advertise)
    : m_rewardAdCount(advertise.m_rewardAdCount),
      m_lastRefreshRewardADTime(advertise.m_lastRefreshRewardADTime),
      m_isInterstitalUnlock(advertise.m_isInterstitalUnlock),
      m_unlockInterstitalTime(advertise.m_unlockInterstitalTime) {}

Storage_Soldier::Storage_Soldier(const ObjSoldier& soldier)
    : m_levelID(soldier.LevelID()), m_soliderID(soldier.SoldierID()) {}

// Each of the three goes through the constructor of Storage_Soldier.
Storage_SoldierManager::Storage_SoldierManager(const ObjSoldierManager& manager)
    : m_archer(manager.m_archer), m_infantry(manager.m_infantry), m_magician(manager.m_magician) {}

Storage_Skill::Storage_Skill(const ObjSkill& skill)
    : m_skillID(skill.SkillID()), m_isUsing(skill.IsUsing()) {}

// Saves what UsingSkill gives and builds no Storage_Skill.
Storage_SkillManager::Storage_SkillManager(const ObjSkillManager& manager)
    : m_usingSkill(manager.UsingSkill()) {}

Storage_Monster::Storage_Monster(const ObjMonster& monster)
    : m_monsterID(monster.MonsterID()), m_using(monster.IsUsing()) {}

Storage_MonsterManager::Storage_MonsterManager(const ObjMonsterManager& manager)
    : m_usingMonsterID(manager.UsingMonsterID()), m_canUnlock(manager.CanUnlockMonster()) {}

Storage_RoleManager::Storage_RoleManager(const ObjRoleManager& manager)
    : m_usingRole(manager.UsingRole()) {}

// A new part of the player needs an initializer here besides its field and its line in Describe;
// without the initializer the save would hold the field's default value.
Storage_Player::Storage_Player(const ObjPlayer& player)
    : m_playerName(player.m_playerName), m_time(player.m_time), m_exp(player.m_exp),
      m_bag(player.m_bag), m_levelMgr(player.m_levelMgr), m_guideManager(player.m_guideManager),
      m_offline(player.m_offline), m_advertise(player.m_advertise),
      m_soldierMgr(player.m_soldierMgr), m_skillMgr(player.m_skillManager),
      m_monsterMgr(player.m_monsterMgr), m_roleMgr(player.m_roleMgr) {}

}  // namespace dralm
