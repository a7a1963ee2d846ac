/*
 * Checks the binary table and message codec against exact bytes written as hex text. The helpers
 * turn hex into bytes, decode them, encode the value again and turn the result back into hex, so
 * one expectation covers both directions. The later tests feed in alternative encodings, malformed
 * input and randomly damaged input, where a WireError is the accepted way to fail. The last test
 * goes through the asset loader and checks what it logs for a broken table.
 */
#include <gmock/gmock.h>
#include <random>
#include <sstream>

#include "engine/core/Format.h"
#include "support/TablesTest.h"
#include "tables/Tables.h"
#include "tables/codec/TolvarDataSerializer.h"
#include "tables/protocol/Envelopes.h"

namespace dralm {
namespace {

using namespace csproto;
using testing::ElementsAre;
using TolvarDataSerializer::Deserialize;
using TolvarDataSerializer::Serialize;

std::string Bytes(const std::string& hex) {
    std::istringstream digits(hex);
    std::string bytes;
    // Extraction skips the blanks and stops at the end of the text, so an empty string gives no
    // bytes, and a single digit such as "6" also counts as one byte.
    for (int byte = 0; digits >> std::hex >> byte;) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string Hex(const std::string& bytes) {
    std::string hex;
    // The unsigned type matters: a plain char holding FF could become -1 when widened to int and
    // would not print as two digits.
    for (const unsigned char byte : bytes) {
        hex += Format(hex.empty() ? "{0:X2}" : " {0:X2}", static_cast<int>(byte));
    }
    return hex;
}

template <class T> T Decode(const std::string& hex) {
    return Deserialize<T>(Bytes(hex));
}

template <class T> std::string Recode(const std::string& hex) {
    return Hex(Serialize(Decode<T>(hex)));
}

// The second check starts from the expected bytes rather than from the value, so it proves that
// the decoder accepts them and loses nothing.
template <class T> void ExpectEncoding(const T& value, const std::string& hex) {
    EXPECT_EQ(Hex(Serialize(value)), hex);
    EXPECT_EQ(Recode<T>(hex), hex);
}

TEST(Codec, RowsWriteEveryNumberButOnlyPresentTexts) {
    COMMON_ICON icons;
    ExpectEncoding(icons, "");
    icons.Para.Add(7, COMMON_ICON_DATA{.ID = 7, .ATLAS = "a", .ICON = "b"});
    // 0A 0C opens a map entry of 12 bytes: 08 07 is the key 7, and 12 08 opens a row of 8 bytes.
    // The row repeats 7 as its ID and then holds the texts "a" and "b".
    ExpectEncoding(icons, "0A 0C 08 07 12 08 08 07 12 01 61 1A 01 62");

    // Numbers are written even when zero, while the absent texts and empty lists leave no bytes.
    ExpectEncoding(GAME_CONSTANT_DATA{}, "08 00 18 00 25 00 00 00 00");
    // A negative int32 is sign-extended to 64 bits, so -1 takes ten varint bytes. The empty but
    // present DESCRIPTION becomes 12 00, unlike an absent one.
    ExpectEncoding(GAME_CONSTANT_DATA{.ID = -1, .DESCRIPTION = "", .FLOAT_VALUE = 1.5f},
                   "08 FF FF FF FF FF FF FF FF FF 01 12 00 18 00 25 00 00 C0 3F");
    // List elements are written one by one, each behind its own tag. The absent text between "a"
    // and "b" is dropped, so it does not come back when the list is read.
    ExpectEncoding(GAME_CONSTANT_DATA{.INT_ARRAY = {1, 2},
                                      .FLOAT_ARRAY = {1.5f},
                                      .STRING_ARRAY = {"a", RecordText(), "b"}},
                   "08 00 18 00 25 00 00 00 00 30 01 30 02 3D 00 00 C0 3F 42 01 61 42 01 62");
}

TEST(Codec, RowsTakeEveryWireFormThatHoldsTheValue) {
    using Row = GAME_CONSTANT_DATA;
    // 32 02 starts a packed run holding 1 and 2, and 30 03 adds a single 3. Both forms append to
    // the same list in the order of the bytes, even with another field between them.
    EXPECT_THAT(Decode<Row>("32 02 01 02 30 03").INT_ARRAY, ElementsAre(1, 2, 3));
    EXPECT_THAT(Decode<Row>("30 03 08 01 32 02 01 02").INT_ARRAY, ElementsAre(3, 1, 2));
    EXPECT_THAT(Decode<Row>("3A 08 00 00 C0 3F 00 00 00 40").FLOAT_ARRAY, ElementsAre(1.5f, 2));
    // The ID comes twice, first as the varint 1 and then as four fixed bytes holding -2. The later
    // one wins.
    EXPECT_EQ(Decode<Row>("08 01 0D FE FF FF FF").ID, -2);
    EXPECT_EQ(Decode<Row>("09 FE FF FF FF FF FF FF FF").ID, -2);
    // The field is a float but arrives as an eight-byte double. That is accepted because 1.5 fits.
    EXPECT_EQ(Decode<Row>("21 00 00 00 00 00 00 F8 3F").FLOAT_VALUE, 1.5f);
    EXPECT_EQ(Decode<CSResHello>("09 FF FF FF FF 00 00 00 00").SvrTime, 0xFFFFFFFFu);
}

TEST(Codec, TablesKeepFileOrderMergeRowsAndSkipUnknownFields) {
    // The entry for key 9 brings its row in two parts, which merge into ID 9 with the text "a".
    // Key 3 has no row and keeps its place without one. The last entry has no key, so it is stored
    // under 0, and its empty row is written back with the ID 0.
    EXPECT_EQ(Recode<SOLIDER_NAME>("0A 0D 08 09 12 02 08 09 12 05 12 01 61 78 01 "  // row in halves
                                   "10 05 "                                         // unknown
                                   "0A 04 08 03 18 01 "                             // no row
                                   "0A 02 12 00"),                                  // no key
              "0A 09 08 09 12 05 08 09 12 01 61 0A 02 08 03 0A 06 08 00 12 02 08 00");
}

TEST(Codec, MalformedInputFails) {
    const std::pair<const char*, const char*> rows[] = {
        {"08", "no value"},
        {"08 80", "a varint cut off"},
        {"08 80 80 80 80 80 80 80 80 80 80 01", "a varint too long"},
        {"12 02 61", "a text cut off"},
        {"12 FF FF FF FF FF FF FF FF FF 01", "a huge length"},
        {"00 00", "field 0"},
        {"7E 00", "wire type 6"},
        {"10 01", "a text as a varint"},
        {"0A 01 01", "a number as bytes"},
        {"20 01", "a float as a varint"},
        {"09 00 00 00 80 00 00 00 00", "beyond an int32"},
        {"21 00 00 00 00 00 00 E0 7F", "beyond a float"},
        {"3A 03 00 00 00", "a packed run cut off"},
        {"7C", "a stray group end"},
        {"7B 08 01", "an open group"},
        {"7B 74", "another group's end"},
    };
    // The fault text is only shown when an expectation fails. The values sit on the border where
    // they can: 00 00 00 80 is 2147483648, one more than an int32 holds, and the overlong varint
    // has eleven bytes where ten is the most.
    for (const auto& [hex, fault] : rows) {
        EXPECT_THROW(Decode<GAME_CONSTANT_DATA>(hex), WireError) << fault;
    }
    // Each 7B opens another group inside the last one, so a million of them must end in a
    // WireError and not in an exhausted stack.
    EXPECT_THROW(Deserialize<CSReqHello>(std::string(1'000'000, '\x7B')), WireError);
    // Two entries with the same key are an error, while a row that is split within one entry is
    // merged.
    EXPECT_THROW(Decode<LEVEL>("0A 02 08 01 0A 02 08 01"), WireError) << "one id twice";
    // The entry is 2 bytes long and ends right after 12 02. The two bytes that the row claims do
    // exist in the input, but they lie outside the entry, so the limit must come from the entry.
    EXPECT_THROW(Decode<LEVEL>("0A 02 12 02 08 01"), WireError) << "a row longer than its entry";
}

TEST(Protocol, MessagesEncodeByteForByte) {
    // Some messages write their zeros, as this one does, while others leave out what was not set,
    // as the next one does. The expected bytes pin this down message by message.
    ExpectEncoding(CSGameItem{}, "08 00 10 00 18 00 20 00");
    ExpectEncoding(CSNotifyDataChange{}, "");
    ExpectEncoding(CSNotifyDataChange{.ID = 7}, "08 07");
    ExpectEncoding(CSReqBindAccount{}, "");
    ExpectEncoding(CSReqBindAccount{.NewU8ID = "", .Extension = "x"}, "0A 00 22 01 78");
    ExpectEncoding(CSReqStartAttack{}, "");
    ExpectEncoding(CSReqStartAttack{.ReqID = 5}, "08 05");
    ExpectEncoding(CSReqPay{.U8ID = -1}, "08 FF FF FF FF FF FF FF FF FF 01 18 00");
    // The largest unsigned 32-bit value takes five varint bytes, as there is no sign to extend,
    // unlike the ten bytes for -1 above.
    ExpectEncoding(CSResHello{.SvrTime = 0xFFFFFFFF}, "08 FF FF FF FF 0F");
    ExpectEncoding(CSDeviceInfo{.Density = 1.5f},
                   "08 00 10 00 18 00 20 00 2D 00 00 C0 3F 40 00 60 00 68 00");
    ExpectEncoding(CSGamePet{.Decorations = {1, 2}},
                   "08 00 10 01 10 02 18 00 20 00 28 00 30 00 38 00");
    ExpectEncoding(CSBattleActor{.Skills = {CSSkill{}}},
                   "10 00 18 00 20 00 28 00 30 00 3A 06 08 00 10 00 18 00");
    ExpectEncoding(CSReqCompleteLevel{}, "");
    // A nested record that is set but holds only zeros still appears with its length of 8, so the
    // reader can tell it from one that was not set.
    ExpectEncoding(CSReqCompleteLevel{.Level = CSLevelInfo{}}, "0A 08 08 00 10 00 18 00 20 00");
}

TEST(Protocol, EnvelopesWriteTheirBodiesByRisingNumber) {
    ExpectEncoding(CSMsgReqBody{}, "");
    // The tag 8A F1 04 is the varint 80010, which is 10001 * 8 + 2: field 10001 in the
    // length-prefixed form.
    ExpectEncoding(CSMsgReqBody{.Hello = CSReqHello{}}, "8A F1 04 02 08 00");
    ExpectEncoding(CSMsgReqBody{.AccLogout = CSReqAccountLogout{}}, "AA F7 04 00");
    // The four tags stand for the fields 10004, 10005, 30204 and 101067, which is the rising
    // order.
    ExpectEncoding(CSMsgResBody{.ProtocolError = CSResProtocolError{},
                                .AccLogin = CSResAccountLogin{},
                                .NotifyPayResult = CSNotifyPayResult{},
                                .ResCompleteLevel = CSResCompleteLevel{}},
                   "A2 F1 04 04 08 00 18 00 AA F1 04 02 08 00 E2 DF 0E 02 08 00 "
                   "DA AC 31 04 08 00 10 00");
}

TEST(Protocol, SingleRecordsMergeAndListsGrow) {
    // The field occurs twice, once with the ID 4 and once with the count 9, and both end up in one
    // record. In a list, as in the next check, each occurrence adds an element, even an empty one.
    const auto reward = Decode<CSResAchievementReward>("12 02 08 04 12 02 10 09");
    EXPECT_EQ(reward.Items->ID, 4u);
    EXPECT_EQ(reward.Items->Count, 9u);
    EXPECT_EQ(Decode<CSGameChar>("32 02 08 04 32 00").Items.size(), 2u);
    EXPECT_THAT(Decode<CSGamePet>("12 02 01 02 10 03").Decorations, ElementsAre(1, 2, 3));

    CSGameItem item{.Count = 5};
    // The bytes hold the ID 4 and then a tag whose value is missing.
    const std::string cutOff = Bytes("08 04 18");
    WireReader reader(cutOff);
    EXPECT_THROW(TolvarDataSerializer::Read(item, reader), WireError);
    // Reading works in place: the ID read before the error stays in the item, and the Count of 5
    // set beforehand is kept.
    EXPECT_EQ(Hex(Serialize(item)), "08 04 10 05 18 00 20 00");
}

TEST(Protocol, UnknownFieldsAreWrittenBackAfterTheKnownOnes) {
    // Field 10002 is not known to this message. It comes first in the input but is written after
    // the known field 10001.
    EXPECT_EQ(Recode<CSMsgReqBody>("92 F1 04 02 08 07 8A F1 04 02 08 00"),
              "8A F1 04 02 08 00 92 F1 04 02 08 07");
    // After the known field come a fixed64, empty bytes, a group, a fixed32 and a varint with the
    // field number 19000. The bytes must return unchanged.
    const std::string everyForm =
        "08 01 11 01 02 03 04 05 06 07 08 1A 00 23 08 01 24 2D 01 02 03 04 C0 A3 09 01";
    EXPECT_EQ(Recode<CSPlayerStart>(everyForm), everyForm);
    // 88 00 and 81 00 are longer spellings of 08 and 01. A known field is decoded and written
    // anew, so it comes back in the short form.
    EXPECT_EQ(Recode<CSPlayerStart>("88 00 81 00"), "08 01");

    auto known = Decode<CSReqHello>("08 01");
    // With false the call only looks, and finds nothing as no unknown field was read. With true it
    // creates the object.
    EXPECT_EQ(known.GetExtensionObject(false), nullptr);
    EXPECT_NE(known.GetExtensionObject(true), nullptr);
}

TEST(Protocol, SubTypeRefusesUndeclaredValues) {
    ExpectEncoding(SubType::NONE, "08 01");
    ExpectEncoding(SubType::INT8, "08 05");
    // The values 0 and 6 are refused both when writing and when reading.
    for (const int value : {0, 6}) {
        EXPECT_THROW(Serialize(static_cast<SubType>(value)), WireError);
        EXPECT_THROW(Decode<SubType>(Format("08 {0}", value)), WireError);
    }
}

/// Damaged bytes either fail with a WireError or give a value that can be written and read again.
template <class T> void ExpectSurvivesDamage(const T& value) {
    const std::string sound = Serialize(value);
    const auto decodes = [](const std::string& bytes) {
        const std::vector<char> exact(bytes.begin(), bytes.end());  // so that an overrun is seen
        std::string written;
        try {
            written = Serialize(Deserialize<T>({exact.data(), exact.size()}));
        } catch (const WireError&) {
            return false;
        }
        // The comparison is with the rewritten bytes, since damaged input may decode to a value
        // whose normal encoding differs. This line stands outside the try block, so a WireError
        // here fails the test.
        EXPECT_EQ(Serialize(Deserialize<T>(written)), written) << Hex(bytes);
        return true;
    };
    // Every shortened form must fail, which holds only if the value encodes as a single outermost
    // field. With two, a cut between them would leave a valid message. Size 0 is left out because
    // empty input decodes to an empty value.
    for (std::size_t size = 1; size < sound.size(); ++size) {
        EXPECT_FALSE(decodes(sound.substr(0, size))) << "cut to " << size;
    }
    // The fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = sound;
        // Rounds replace one, two or three bytes in turn: round 0 one, round 1 two, round 2 three.
        // The outcome is ignored below, since some damage still decodes.
        for (int count = 0; count <= round % 3; ++count) {
            damaged[random() % damaged.size()] = static_cast<char>(random());
        }
        decodes(damaged);
    }
}

TEST(Codec, DamagedTablesAndEnvelopesGiveAnErrorAndNothingWorse) {
    GAME_CONSTANT constants;
    // One row fills every column, with 300 as a varint of two bytes and an empty text in the list.
    constants.Para.Add(5,
                       GAME_CONSTANT_DATA{5, "note", -3, 0.5f, "text", {1, 300}, {2}, {"a", ""}});
    ExpectSurvivesDamage(constants);

    const CSGameChar character{.Name = "Ada", .Items = {{}, {}}, .Pets = {{.Decorations = {1, 2}}}};
    const CSGamePlayer player{.ID = "7", .Chars = {character}};
    ExpectSurvivesDamage(CSMsgResBody{.AccLogin = CSResAccountLogin{.Player = player}});
}

using Loader = TablesTest;

TEST_F(Loader, ADamagedTableIsLoggedWithTheErrorsClassMessageAndStack) {
    std::vector<std::string> entries;
    Log::Written().Add(this, [&](const std::string& message, const std::string&, LogKind) {
        entries.push_back(message);
    });
    WriteAsset("Data/LEVEL.bytes", "\x0A\x02\x08\x01\x0A\x02\x08\x01");
    // The expected text runs from the error's class and message into the first line of the stack.
    ExpectError("can not Deserialize file LEVEL WireError: the id 1 occurs twice\n  at ");
    EXPECT_FALSE(DataLoader::Load<LEVEL>());
    ASSERT_EQ(entries.size(), 1);
    EXPECT_THAT(entries[0], testing::HasSubstr("TolvarDataSerializer::Read<dralm::LEVEL_DATA>"));
}

}  // namespace
}  // namespace dralm
