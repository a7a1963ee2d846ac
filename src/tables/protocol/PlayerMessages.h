// A player as the server keeps one, with the ranking and the achievements.
#pragma once

#include "tables/protocol/Message.h"

namespace dralm::csproto {

// Shared by CSGameChar, CSCharInfo and CSResAchievementReward, so a change of its fields reaches
// all three.
struct CSGameItem final : Message {
    std::uint32_t ID = 0;
    std::uint32_t Count = 0;
    std::uint32_t Status = 0;
    std::uint32_t IsNew = 0;

    DRALM_RECORD_FIELDS(ID, Count, Status, IsNew);
};

// The list of Decorations is a single field, number 2, however many entries it has, so Status
// stays field 3.
struct CSGamePet final : Message {
    std::uint32_t ID = 0;
    std::vector<std::uint32_t> Decorations;
    std::uint32_t Status = 0;
    std::uint32_t Type = 0;
    std::uint32_t Attack = 0;
    std::uint32_t Defense = 0;
    std::uint32_t Hp = 0;

    DRALM_RECORD_FIELDS(ID, Decorations, Status, Type, Attack, Defense, Hp);
};

// The counters are unsigned: MaxProgress - CurProgress wraps when CurProgress is the larger, and 3
// - 5 gives 4294967294. Compare them before subtracting.
struct CSGameAchievement final : Message {
    std::uint32_t ID = 0;
    std::uint32_t Status = 0;
    std::uint32_t CurProgress = 0;
    std::uint32_t MaxProgress = 0;
    std::uint32_t FinishTime = 0;

    DRALM_RECORD_FIELDS(ID, Status, CurProgress, MaxProgress, FinishTime);
};

struct CSBuyRecord final : Message {
    std::uint32_t ID = 0;
    std::uint32_t Count = 0;
    std::uint32_t Rmb = 0;
    std::uint32_t Time = 0;

    DRALM_RECORD_FIELDS(ID, Count, Rmb, Time);
};

struct CSGameChar final : Message {
    std::uint32_t ID = 0;
    RecordText Name;
    std::uint32_t Level = 0;
    std::uint32_t Money = 0;
    // A plain number; nothing in this record ensures that Pets has an entry with that ID.
    std::uint32_t MainPetID = 0;
    std::vector<CSGameItem> Items;
    std::vector<CSGamePet> Pets;
    std::vector<CSGameAchievement> Achievements;
    std::vector<CSBuyRecord> BuyRecords;

    DRALM_RECORD_FIELDS(ID, Name, Level, Money, MainPetID, Items, Pets, Achievements, BuyRecords);
};

// The root of what a login reply brings: the player holds characters, and each of those holds its
// items, pets, achievements and purchases. The ID is a text here but a number in CSGameChar and in
// the ranking's PlayerID.
struct CSGamePlayer final : Message {
    RecordText ID;
    RecordText Name;
    std::vector<CSGameChar> Chars;

    DRALM_RECORD_FIELDS(ID, Name, Chars);
};

// Resembles CSGameChar but cannot stand in for it. Fields 1 to 4 correspond, though the numbers
// are signed here; field 5 is Attack here and MainPetID there.
struct CSCharInfo final : Message {
    std::int32_t CharID = 0;
    RecordText CharName;
    std::int32_t Level = 0;
    std::int32_t Money = 0;
    std::int32_t Attack = 0;
    std::int32_t Defend = 0;
    std::vector<CSGameItem> Items;

    DRALM_RECORD_FIELDS(CharID, CharName, Level, Money, Attack, Defend, Items);
};

// Ranking

struct CSReqGameRanking final : Message {
    std::uint32_t ID = 0;

    DRALM_RECORD_FIELDS(ID);
};

// Carries no rank, only the level, so a place in the ranking can only come from the order of the
// list or from sorting by Level.
struct CSGameCharLevelRanking final : Message {
    std::uint32_t PlayerID = 0;
    RecordText PlayerName;
    std::uint32_t Level = 0;

    DRALM_RECORD_FIELDS(PlayerID, PlayerName, Level);
};

struct CSResGameCharLevelRanking final : Message {
    std::vector<CSGameCharLevelRanking> GameRinkingData;

    DRALM_RECORD_FIELDS(GameRinkingData);
};

// Achievements. No envelope carries these.

struct CSReqAchievementList final : Message {};

// Holds the same records as the Achievements of CSGameChar.
struct CSResAchievementList final : Message {
    std::vector<CSGameAchievement> AchievementList;

    DRALM_RECORD_FIELDS(AchievementList);
};

struct CSReqAchievementReward final : Message {
    std::uint32_t ID = 0;

    DRALM_RECORD_FIELDS(ID);
};

struct CSResAchievementReward final : Message {
    std::uint32_t Result = 0;
    // At most one item, and possibly none, so it has to be tested before use.
    std::optional<CSGameItem> Items;

    DRALM_RECORD_FIELDS(Result, Items);
};

}  // namespace dralm::csproto
