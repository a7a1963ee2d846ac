// Battles and levels.
#pragma once

#include "tables/protocol/Message.h"

namespace dralm::csproto {

// Reaches the wire only inside the Skills of a CSBattleActor, which is why it is declared first.
struct CSSkill final : Message {
    std::int32_t ID = 0;
    std::int32_t CD = 0;
    std::int32_t Energy = 0;

    DRALM_RECORD_FIELDS(ID, CD, Energy);
};

// The ID is a text, and the messages below that carry an ActorID hold a text as well. Both
// CSResEnterBattle and CSNotifyGenerateTarget list these records, so a change of fields here
// alters both.
struct CSBattleActor final : Message {
    RecordText ID;
    std::int32_t Attack = 0;
    std::int32_t Defense = 0;
    std::int32_t HP = 0;
    std::int32_t Energy = 0;
    std::int32_t EnergyCD = 0;
    std::vector<CSSkill> Skills;

    DRALM_RECORD_FIELDS(ID, Attack, Defense, HP, Energy, EnergyCD, Skills);
};

struct CSReqEnterBattle final : Message {
    std::int32_t Type = 0;

    DRALM_RECORD_FIELDS(Type);
};

struct CSResEnterBattle final : Message {
    std::int32_t Result = 0;
    std::int32_t Duration = 0;
    std::vector<CSBattleActor> Actors;

    DRALM_RECORD_FIELDS(Result, Duration, Actors);
};

// Carries no data: the presence of body 30003 is the whole message. Its reply is CSResBattleStart,
// 30004, although the names do not match.
struct CSReqEnterBattleSuccess final : Message {};

struct CSResBattleStart final : Message {
    std::int32_t Result = 0;

    DRALM_RECORD_FIELDS(Result);
};

// Attacks and hits

struct CSReqStartAttack final : Message {
    std::int32_t ReqID = 0;
    // Attack and Defense are texts here, unlike the numbers of the same names in CSBattleActor.
    RecordText Attack;
    RecordText Defense;

    // A ReqID of 0 is not written, but Attack and Defense remain fields 2 and 3.
    DRALM_RECORD_FIELDS(Defaulted{ReqID}, Attack, Defense);
};

struct CSResStartAttack final : Message {
    std::int32_t Result = 0;
    std::int32_t AttackID = 0;

    DRALM_RECORD_FIELDS(Result, AttackID);
};

// The AttackID has the name and type of the one in CSResStartAttack; it is not the ReqID of
// CSReqStartAttack.
struct CSReqHit final : Message {
    std::int32_t AttackID = 0;

    DRALM_RECORD_FIELDS(AttackID);
};

struct CSResHit final : Message {
    std::int32_t Result = 0;

    DRALM_RECORD_FIELDS(Result);
};

// What the server says unasked

struct CSNotifyGenerateTarget final : Message {
    // Full actor records with their skills, in the same form as in the reply to CSReqEnterBattle.
    std::vector<CSBattleActor> Actors;

    DRALM_RECORD_FIELDS(Actors);
};

// This and the other notifications here take the body numbers 30009 to 30015 in the server's
// envelope. They answer no request, so the rule of odd request and even reply does not apply to
// them.
struct CSNotifyDamage final : Message {
    RecordText ActorID;
    std::int32_t Dmg = 0;

    DRALM_RECORD_FIELDS(ActorID, Dmg);
};

struct CSNotifyRoundNum final : Message {
    std::int32_t Number = 0;

    DRALM_RECORD_FIELDS(Number);
};

// Has the same layout as CSNotifyBattleResult, a single Result as field 1. The encoded bytes can
// be identical, and only the body numbers, 30012 here and 30014 there, tell the two apart.
struct CSNotifyGameOver final : Message {
    std::int32_t Result = 0;

    DRALM_RECORD_FIELDS(Result);
};

struct CSNotifyTargetDead final : Message {
    RecordText ActorID;

    DRALM_RECORD_FIELDS(ActorID);
};

struct CSNotifyBattleResult final : Message {
    std::int32_t Result = 0;

    DRALM_RECORD_FIELDS(Result);
};

// Names the actor as well as the skill, since a skill's record holds no reference to its actor.
struct CSNotifySkillCD final : Message {
    RecordText ActorID;
    std::int32_t SkillID = 0;
    std::int32_t SkillCD = 0;

    DRALM_RECORD_FIELDS(ActorID, SkillID, SkillCD);
};

// Leaving, and the battle square

struct CSReqExitBattle final : Message {};

struct CSResExitBattle final : Message {
    std::int32_t Result = 0;

    DRALM_RECORD_FIELDS(Result);
};

struct CSReqBattleSquare final : Message {};

// Not interchangeable with CSBattleActor: field 1 is the numeric Index here and the text ID there.
struct CSBattleUnit final : Message {
    std::int32_t Index = 0;
    RecordText ID;
    std::int32_t Type = 0;
    std::int32_t Status = 0;
    RecordText Name;
    std::int32_t Power = 0;

    DRALM_RECORD_FIELDS(Index, ID, Type, Status, Name, Power);
};

struct CSResBattleSquare final : Message {
    std::vector<CSBattleUnit> Elements;

    DRALM_RECORD_FIELDS(Elements);
};

// Levels

struct CSLevelInfo final : Message {
    // Used in both directions: the server lists these records in CSResGetLevels, and the client
    // sends one back in CSReqCompleteLevel. A change of fields must suit both.
    std::int32_t ID = 0;
    std::int32_t ChapterID = 0;
    std::int32_t Status = 0;
    std::int32_t Star = 0;

    DRALM_RECORD_FIELDS(ID, ChapterID, Status, Star);
};

struct CSReqGetLevels final : Message {};

struct CSResGetLevels final : Message {
    std::vector<CSLevelInfo> Levels;

    DRALM_RECORD_FIELDS(Levels);
};

struct CSReqCompleteLevel final : Message {
    // May be absent, which is not the same as a level with ID 0; a reader has to test it before
    // use.
    std::optional<CSLevelInfo> Level;

    DRALM_RECORD_FIELDS(Level);
};

struct CSResCompleteLevel final : Message {
    std::int32_t Result = 0;

    DRALM_RECORD_FIELDS(Result);
};

// Markers. No envelope carries these.

struct CSPlayerStart final : Message {};

// The markers have no fields, so without unknown fields they all encode alike and differ only in
// their C++ type.
struct CSPlayerEnd final : Message {};

struct CSGameRankingStart final : Message {};

struct CSGameRankingEnd final : Message {};

struct CSGameBattleStart final : Message {};

struct CSGameBattleEnd final : Message {};

struct CSGameBattleSquareStart final : Message {};

struct CSGameBattleSquareEnd final : Message {};

struct CSGameStoryStart final : Message {};

struct CSGameStoryEnd final : Message {};

}  // namespace dralm::csproto
