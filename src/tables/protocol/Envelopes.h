// What the client sends and what the server sends. Only a body's field number tells its kind: a
// request's is odd, and its reply's is one higher.
#pragma once

#include "tables/protocol/AccountMessages.h"
#include "tables/protocol/BattleMessages.h"

namespace dralm::csproto {

// Holds one optional for each kind of request, and the one that is set tells the kind. The type
// itself does not stop several from being set, or none. A new request needs both a member and an
// entry in the list below: a member that is not listed is never visited, so it would be neither
// written nor read.
struct CSMsgReqBody final : Message {
    std::optional<CSReqHello> Hello;
    std::optional<CSReqAccountLogin> AccLogin;
    // The record is empty, so whether this optional is set is all the information there is. The
    // same holds for the other requests without fields, such as ReqGetLevels.
    std::optional<CSReqAccountLogout> AccLogout;
    std::optional<CSReqBindAccount> ReqBindAccount;
    std::optional<CSReqPay> Pay;
    std::optional<CSReqGameRanking> GameRanking;
    std::optional<CSReqEnterBattle> ReqEnterBattle;
    std::optional<CSReqEnterBattleSuccess> EnterBattleSuccess;
    std::optional<CSReqStartAttack> ReqStartAttack;
    std::optional<CSReqHit> ReqHit;
    std::optional<CSReqExitBattle> ReqExitBattle;
    std::optional<CSReqBattleSquare> ReqBattleSquare;
    std::optional<CSReqGetLevels> ReqGetLevels;
    std::optional<CSReqCompleteLevel> ReqCompleteLevel;

    // Without Numbered, the fields would get their positions, 1 to 14. To find a reply, add one:
    // ReqStartAttack is 30005 and ResStartAttack 30006. Go by the number and not the name, since
    // GameRanking, 20001, is answered by GameCharLevelRanking, 20002, and EnterBattleSuccess,
    // 30003, by BattleStart, 30004.
    DRALM_RECORD_FIELDS(Numbered{10001, Hello}, Numbered{10003, AccLogin},
                        Numbered{10101, AccLogout}, Numbered{10103, ReqBindAccount},
                        Numbered{10105, Pay}, Numbered{20001, GameRanking},
                        Numbered{30001, ReqEnterBattle}, Numbered{30003, EnterBattleSuccess},
                        Numbered{30005, ReqStartAttack}, Numbered{30007, ReqHit},
                        Numbered{30091, ReqExitBattle}, Numbered{30093, ReqBattleSquare},
                        Numbered{30201, ReqGetLevels}, Numbered{30203, ReqCompleteLevel});
};

// Carries replies and unasked notices side by side, again as optionals of which the set one tells
// the kind. The order of the members has no effect on the wire; only the list at the end counts,
// and the two differ in places.
struct CSMsgResBody final : Message {
    std::optional<CSResHello> Hello;
    // Declared ahead of AccLogin but listed after it, because 10005 is above 10004.
    std::optional<CSResProtocolError> ProtocolError;
    std::optional<CSResAccountLogin> AccLogin;
    std::optional<CSResAccountLogout> AccLogout;
    std::optional<CSResBindAccount> ResBindAccount;
    std::optional<CSResPay> Pay;
    std::optional<CSNotifyPayResult> NotifyPayResult;
    std::optional<CSResGameCharLevelRanking> GameCharLevelRanking;
    std::optional<CSResEnterBattle> ResEnterBattle;
    std::optional<CSResBattleStart> BattleStart;
    std::optional<CSResStartAttack> ResStartAttack;
    std::optional<CSNotifyGenerateTarget> NotifyGenerateTarget;
    std::optional<CSResHit> ResHit;
    std::optional<CSNotifyDamage> NotifyDamage;
    std::optional<CSNotifyRoundNum> NotifyRoundNum;
    std::optional<CSNotifyGameOver> NotifyGameOver;
    std::optional<CSNotifyTargetDead> NotifyTargetDead;
    std::optional<CSNotifyBattleResult> NotifyBattleResult;
    std::optional<CSNotifySkillCD> NotifySkillCD;
    std::optional<CSResExitBattle> ResExitBattle;
    std::optional<CSResBattleSquare> ResBattleSquare;
    std::optional<CSResGetLevels> ResGetLevels;
    std::optional<CSResCompleteLevel> ResCompleteLevel;

    // Kept by rising number, so a new body goes where its number falls and not simply at the end.
    // The parity does not tell replies from notices here: 30008 answers ReqHit, 30007, while 30010
    // is NotifyDamage and has no request. The odd numbers in this list, such as 10005 and 30009,
    // belong to bodies that answer nothing.
    DRALM_RECORD_FIELDS(Numbered{10002, Hello}, Numbered{10004, AccLogin},
                        Numbered{10005, ProtocolError}, Numbered{10102, AccLogout},
                        Numbered{10104, ResBindAccount}, Numbered{10106, Pay},
                        Numbered{20002, GameCharLevelRanking}, Numbered{30002, ResEnterBattle},
                        Numbered{30004, BattleStart}, Numbered{30006, ResStartAttack},
                        Numbered{30008, ResHit}, Numbered{30009, NotifyGenerateTarget},
                        Numbered{30010, NotifyDamage}, Numbered{30011, NotifyRoundNum},
                        Numbered{30012, NotifyGameOver}, Numbered{30013, NotifyTargetDead},
                        Numbered{30014, NotifyBattleResult}, Numbered{30015, NotifySkillCD},
                        Numbered{30092, ResExitBattle}, Numbered{30094, ResBattleSquare},
                        Numbered{30202, ResGetLevels}, Numbered{30204, ResCompleteLevel},
                        Numbered{101067, NotifyPayResult});
};

}  // namespace dralm::csproto
