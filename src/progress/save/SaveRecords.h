// The records of a save, one for each object of the player's state. The names and the order of the
// fields are the file format: renaming one loses its value in every existing save.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dralm {

// Declarations are enough, since the constructors below take references and are defined in the
// source file. Code that includes this header does not depend on the player's classes through it.
class ObjAdvertise;
class ObjBag;
class ObjChapter;
class ObjExp;
class ObjGuideManager;
class ObjItem;
class ObjLevel;
class ObjLevelManager;
class ObjMonster;
class ObjMonsterManager;
class ObjOffline;
class ObjPlayer;
class ObjRoleManager;
class ObjSkill;
class ObjSkillManager;
class ObjSoldier;
class ObjSoldierManager;
class ObjTime;

// Sets the pattern for the records below: the default constructor gives an empty record to be
// filled by loading, the explicit one copies the live object for saving, and Describe names the
// fields for both.
struct Storage_Time {
    Storage_Time() = default;
    explicit Storage_Time(const ObjTime& time);

    // Calls the visitor once for each field with its key and a reference to it. The reference is
    // not const, so one list can serve a visitor that reads the fields and one that fills them. A
    // field left out here would take no part in either.
    template <class Fields> void Describe(Fields& fields) {
        fields("m_enterTimeStamp", m_enterTimeStamp);
        fields("m_exitTimeStamp", m_exitTimeStamp);
        fields("m_totalLoginDays", m_totalLoginDays);
    }

    // Load starts from a default-constructed record, so a field that reading leaves untouched
    // keeps the value given here. Without these initializers it would be indeterminate.
    int m_enterTimeStamp = 0;
    int m_exitTimeStamp = 0;
    int m_totalLoginDays = 0;
};

// The three numbers are copied separately from the object. None is worked out from the others, so
// whoever changes one in a record has to see to the rest.
struct Storage_Exp {
    Storage_Exp() = default;
    explicit Storage_Exp(const ObjExp& exp);

    template <class Fields> void Describe(Fields& fields) {
        fields("m_expLevel", m_expLevel);
        fields("m_exp", m_exp);
        fields("m_totalExp", m_totalExp);
    }

    int m_expLevel = 0;
    int m_exp = 0;
    int m_totalExp = 0;
};

struct Storage_ItemData {
    Storage_ItemData() = default;
    explicit Storage_ItemData(const ObjItem& item);

    template <class Fields> void Describe(Fields& fields) {
        fields("m_id", m_id);
        fields("m_count", m_count);
    }

    int m_id = 0;
    // A double, unlike the ID, so a count may have a fraction or exceed the range of int. Whole
    // numbers stay exact up to 2 to the power of 53.
    double m_count = 0;
};

// Wraps the list in a record of its own, so the document has an object with the key m_items here
// and not a bare list.
struct Storage_Bag {
    Storage_Bag() = default;
    explicit Storage_Bag(const ObjBag& bag);

    template <class Fields> void Describe(Fields& fields) { fields("m_items", m_items); }

    // Keeps the order of the bag. Nothing here merges two entries with the same ID.
    std::vector<Storage_ItemData> m_items;
};

// Has the same three flags as Storage_Level, but its ID has another key, so the two records cannot
// stand in for each other in a document.
struct Storage_Chapter {
    Storage_Chapter() = default;
    explicit Storage_Chapter(const ObjChapter& chapter);

    template <class Fields> void Describe(Fields& fields) {
        fields("m_chapterID", m_chapterID);
        fields("m_isUnlock", m_isUnlock);
        fields("m_isCompleted", m_isCompleted);
        fields("m_isRecycle", m_isRecycle);
    }

    int m_chapterID = 0;
    // The three flags are stored independently, and no combination of them is ruled out here.
    bool m_isUnlock = false;
    bool m_isCompleted = false;
    bool m_isRecycle = false;
};

struct Storage_Level {
    Storage_Level() = default;
    explicit Storage_Level(const ObjLevel& level);

    template <class Fields> void Describe(Fields& fields) {
        fields("m_levelID", m_levelID);
        fields("m_isUnlock", m_isUnlock);
        fields("m_isCompleted", m_isCompleted);
        fields("m_isRecycle", m_isRecycle);
    }

    int m_levelID = 0;
    bool m_isUnlock = false;
    bool m_isCompleted = false;
    bool m_isRecycle = false;
};

// Holds chapters and levels side by side in two flat lists. Neither kind of record names the
// other, so the save does not tell which level belongs to which chapter.
struct Storage_LevelManager {
    Storage_LevelManager() = default;
    explicit Storage_LevelManager(const ObjLevelManager& manager);

    template <class Fields> void Describe(Fields& fields) {
        fields("m_lastSelectLevelID", m_lastSelectLevelID);
        fields("m_completedLevelCount", m_completedLevelCount);
        fields("m_chapters", m_chapters);
        fields("m_levels", m_levels);
    }

    int m_lastSelectLevelID = 0;
    // Taken from the manager's own answer and not counted from m_levels. Code that edits the list
    // in a record must adjust this number itself.
    int m_completedLevelCount = 0;
    std::vector<Storage_Chapter> m_chapters;
    std::vector<Storage_Level> m_levels;
};

struct Storage_GuideManager {
    Storage_GuideManager() = default;
    explicit Storage_GuideManager(const ObjGuideManager& manager);

    template <class Fields> void Describe(Fields& fields) {
        fields("m_alreadyGuide", m_alreadyGuide);
        fields("m_isInGuide", m_isInGuide);
    }

    bool m_alreadyGuide = false;
    bool m_isInGuide = false;
};

// Filled from the LevelID of the object, despite the name of the field.
struct Storage_Offline {
    Storage_Offline() = default;
    explicit Storage_Offline(const ObjOffline& offline);

    template <class Fields> void Describe(Fields& fields) { fields("m_offlineID", m_offlineID); }

    int m_offlineID = 0;
};

// The spelling Interstital is part of two keys, so it has to stay as it is here and in Describe.
struct Storage_Advertise {
    Storage_Advertise() = default;
    explicit Storage_Advertise(const ObjAdvertise& advertise);

    template <class Fields> void Describe(Fields& fields) {
        fields("m_rewardAdCount", m_rewardAdCount);
        fields("m_lastRefreshRewardADTime", m_lastRefreshRewardADTime);
        fields("m_isInterstitalUnlock", m_isInterstitalUnlock);
        fields("m_unlockInterstitalTime", m_unlockInterstitalTime);
    }

    int m_rewardAdCount = 0;
    int m_lastRefreshRewardADTime = 0;
    bool m_isInterstitalUnlock = false;
    int m_unlockInterstitalTime = 0;
};

struct Storage_Soldier {
    Storage_Soldier() = default;
    explicit Storage_Soldier(const ObjSoldier& soldier);

    template <class Fields> void Describe(Fields& fields) {
        fields("m_levelID", m_levelID);
        // This key differs in spelling from the SoldierID that fills it. Correcting it would lose
        // the value in existing saves.
        fields("m_soliderID", m_soliderID);
    }

    int m_levelID = 0;
    int m_soliderID = 0;
};

// Three named soldiers and not a list: each is found by its key, and a further kind would need a
// field, a line in Describe and an initializer.
struct Storage_SoldierManager {
    Storage_SoldierManager() = default;
    explicit Storage_SoldierManager(const ObjSoldierManager& manager);

    template <class Fields> void Describe(Fields& fields) {
        fields("m_archer", m_archer);
        fields("m_infantry", m_infantry);
        fields("m_magician", m_magician);
    }

    Storage_Soldier m_archer;
    Storage_Soldier m_infantry;
    Storage_Soldier m_magician;
};

/// No part of the document.
struct Storage_Skill {
    Storage_Skill() = default;
    explicit Storage_Skill(const ObjSkill& skill);

    template <class Fields> void Describe(Fields& fields) {
        fields("m_skillID", m_skillID);
        fields("m_isUsing", m_isUsing);
    }

    int m_skillID = 0;
    bool m_isUsing = false;
};

// Keeps one number for the skill in use. The state of single skills is not saved through this
// record.
struct Storage_SkillManager {
    Storage_SkillManager() = default;
    explicit Storage_SkillManager(const ObjSkillManager& manager);

    template <class Fields> void Describe(Fields& fields) { fields("m_usingSkill", m_usingSkill); }

    int m_usingSkill = 0;
};

/// No part of the document.
struct Storage_Monster {
    Storage_Monster() = default;
    explicit Storage_Monster(const ObjMonster& monster);

    template <class Fields> void Describe(Fields& fields) {
        fields("m_monsterID", m_monsterID);
        fields("m_using", m_using);
    }

    int m_monsterID = 0;
    bool m_using = false;
};

// Keeps the monster in use and one flag for the manager as a whole, with no list of monsters.
struct Storage_MonsterManager {
    Storage_MonsterManager() = default;
    explicit Storage_MonsterManager(const ObjMonsterManager& manager);

    template <class Fields> void Describe(Fields& fields) {
        fields("m_usingMonsterID", m_usingMonsterID);
        fields("m_canUnlock", m_canUnlock);
    }

    int m_usingMonsterID = 0;
    bool m_canUnlock = false;
};

// An object with a single member in the document, which leaves room to add fields without moving
// this one.
struct Storage_RoleManager {
    Storage_RoleManager() = default;
    explicit Storage_RoleManager(const ObjRoleManager& manager);

    template <class Fields> void Describe(Fields& fields) { fields("m_usingRole", m_usingRole); }

    int m_usingRole = 0;
};

/// The whole document.
struct Storage_Player {
    Storage_Player() = default;
    explicit Storage_Player(const ObjPlayer& player);

    // Most fields are records with a Describe of their own, so the document nests as these types
    // do. The count of an item, for instance, lies under m_bag, m_items and m_count.
    template <class Fields> void Describe(Fields& fields) {
        fields("m_playerName", m_playerName);
        fields("m_time", m_time);
        fields("m_exp", m_exp);
        fields("m_bag", m_bag);
        fields("m_levelMgr", m_levelMgr);
        fields("m_guideManager", m_guideManager);
        fields("m_offline", m_offline);
        fields("m_advertise", m_advertise);
        fields("m_soldierMgr", m_soldierMgr);
        fields("m_skillMgr", m_skillMgr);
        fields("m_monsterMgr", m_monsterMgr);
        fields("m_roleMgr", m_roleMgr);
    }

    // Optional, so that a player without a name differs from one whose name is empty.
    std::optional<std::string> m_playerName;
    Storage_Time m_time;
    Storage_Exp m_exp;
    Storage_Bag m_bag;
    Storage_LevelManager m_levelMgr;
    Storage_GuideManager m_guideManager;
    Storage_Offline m_offline;
    Storage_Advertise m_advertise;
    Storage_SoldierManager m_soldierMgr;
    // Filled from the player's m_skillManager; the shorter name is the key in the file.
    Storage_SkillManager m_skillMgr;
    Storage_MonsterManager m_monsterMgr;
    Storage_RoleManager m_roleMgr;
};

}  // namespace dralm
