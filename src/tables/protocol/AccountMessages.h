// Greeting, login, account binding and payment.
#pragma once

#include "tables/protocol/PlayerMessages.h"

namespace dralm::csproto {

// Travels as body 10001 of CSMsgReqBody; the reply, CSResHello, is 10002.
struct CSReqHello final : Message {
    std::int32_t Reserve = 0;

    DRALM_RECORD_FIELDS(Reserve);
};

struct CSResHello final : Message {
    std::uint32_t SvrTime = 0;

    DRALM_RECORD_FIELDS(SvrTime);
};

// The list in DRALM_RECORD_FIELDS sets the field numbers, from 1 for ProtocolVersion to 9 for
// ReConnection. A member inserted in the middle would renumber all that follow it, so a new one
// belongs at the end.
struct CSReqAccountLogin final : Message {
    std::uint32_t ProtocolVersion = 0;
    RecordText ClientVersion;
    RecordText U8ID;
    RecordText U8Name;
    RecordText AccessToken;
    std::int32_t ChannelID = 0;
    std::int32_t AccountType = 0;
    std::int32_t LoginType = 0;
    std::int32_t ReConnection = 0;

    DRALM_RECORD_FIELDS(ProtocolVersion, ClientVersion, U8ID, U8Name, AccessToken, ChannelID,
                        AccountType, LoginType, ReConnection);
};

struct CSResAccountLogin final : Message {
    std::uint32_t Result = 0;
    // An absent player differs from one whose fields are all at their defaults, so test it before
    // use.
    std::optional<CSGamePlayer> Player;
    std::uint32_t isNewAccount = 0;

    DRALM_RECORD_FIELDS(Result, Player, isNewAccount);
};

// Has no request of its own: its body number, 10005, follows the login reply's 10004.
struct CSResProtocolError final : Message {
    std::uint32_t Result = 0;

    DRALM_RECORD_FIELDS(Result);
};

// With no list of fields, it falls back on the VisitFields of Message, which visits nothing.
// Unknown fields are still kept.
struct CSReqAccountLogout final : Message {};

struct CSResAccountLogout final : Message {
    std::uint32_t Result = 0;

    DRALM_RECORD_FIELDS(Result);
};

struct CSReqBindAccount final : Message {
    RecordText NewU8ID;
    RecordText NewU8Name;
    RecordText AccessToken;
    // Built from a literal, so IsPresent is true from the start, unlike for the other texts here.
    // Defaulted still leaves the field out while the text is empty.
    RecordText Extension = "";

    DRALM_RECORD_FIELDS(NewU8ID, NewU8Name, AccessToken, Defaulted{Extension});
};

struct CSResBindAccount final : Message {
    std::uint32_t Result = 0;

    DRALM_RECORD_FIELDS(Result);
};

// Payment

struct CSReqPay final : Message {
    // A number here but a text in CSReqAccountLogin. ProductID differs too: a text here, a number
    // in CSPayInfo and CSNotifyPayResult.
    std::int32_t U8ID = 0;
    RecordText ProductID;
    std::int32_t ProductPrice = 0;

    DRALM_RECORD_FIELDS(U8ID, ProductID, ProductPrice);
};

struct CSPayInfo final : Message {
    RecordText OrderID;
    RecordText Extension;
    std::int32_t RetCode = 0;
    std::int32_t ProductID = 0;

    DRALM_RECORD_FIELDS(OrderID, Extension, RetCode, ProductID);
};

struct CSResPay final : Message {
    std::uint32_t Result = 0;
    std::optional<CSPayInfo> Detail;

    DRALM_RECORD_FIELDS(Result, Detail);
};

// Its body number, 101067, lies far from the 10105 and 10106 of the payment request and reply, so
// it comes last in the envelope's list.
struct CSNotifyPayResult final : Message {
    std::uint32_t Result = 0;
    std::uint32_t ProductID = 0;

    DRALM_RECORD_FIELDS(Result, ProductID);
};

// No envelope carries these.

struct CSNotifyAccountLogout final : Message {
    std::int32_t Reason = 0;

    DRALM_RECORD_FIELDS(Reason);
};

// Leaving out ID while it is 0 does not move Name, which stays field 2.
struct CSNotifyDataChange final : Message {
    std::uint32_t ID = 0;
    RecordText Name = "";

    DRALM_RECORD_FIELDS(Defaulted{ID}, Defaulted{Name});
};

// The macro also keeps the member names as text in FieldNames, so renaming a member changes that
// text, while moving it in the list changes its field number.
struct CSDeviceInfo final : Message {
    std::int32_t NetworkType = 0;
    std::int32_t OperatorsType = 0;
    std::int32_t ScreenWidth = 0;
    std::int32_t ScreenHight = 0;
    float Density = 0;
    RecordText SystemHardWare;
    RecordText CpuHardware;
    std::uint32_t Memory = 0;
    RecordText GLRender;
    RecordText GLVersion;
    RecordText SystemSoftware;
    std::int32_t DeviceType = 0;
    std::int32_t ConnectType = 0;
    RecordText PayToken;
    RecordText PF;

    DRALM_RECORD_FIELDS(NetworkType, OperatorsType, ScreenWidth, ScreenHight, Density,
                        SystemHardWare, CpuHardware, Memory, GLRender, GLVersion, SystemSoftware,
                        DeviceType, ConnectType, PayToken, PF);
};

}  // namespace dralm::csproto
