/*
 * Pins down the save format byte by byte, without a running game. The cipher is compared with
 * libmcrypt, and the records with literal JSON for key order, number spelling and escapes. ToJson
 * and FromJson pass through the same SaveValue stage in opposite directions, so one table of pairs
 * can check writing and reading.
 */
#include <algorithm>
#include <cfloat>
#include <gtest/gtest.h>
#include <mcrypt.h>

#include "engine/core/Random.h"
#include "progress/save/Rijndael256.h"
#include "progress/save/SaveRecords.h"
#include "progress/save/SaveSerializer.h"

namespace dralm {
namespace {

using namespace std::string_literals;

template <class T> std::string ToJson(const T& value) {
    return JsonSaveSerializer().Serialize(ToSaveValue(value));
}

// Starts from a default value, so a key that the text lacks leaves its member at that default.
template <class T> T FromJson(std::string_view json) {
    T value{};
    FromSaveValue(JsonSaveSerializer().Deserialize(json), value);
    return value;
}

TEST(SaveFormatTest, TheCipherAgreesWithLibmcrypt) {
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    RandomSource random(1);
    const auto randomBytes = [&](std::size_t count) {
        std::string bytes(count, 0);
        std::ranges::generate(bytes, [&] { return static_cast<char>(random.Next()); });
        return bytes;
    };
    // Lengths just below, at and above the 32-byte block, where padding goes wrong most easily.
    for (const std::size_t length : {0, 1, 31, 32, 33, 1000}) {
        std::string key = randomBytes(32);
        std::string vector = randomBytes(32);
        const std::string plain = randomBytes(length);
        // Between 1 and 32, never 0: 31 bytes get one byte of value 1, while 32 bytes get a whole
        // extra block of value 32. The last byte thus always tells how much to remove.
        const std::size_t padding = 32 - length % 32;
        std::string expected = plain + std::string(padding, static_cast<char>(padding));

        // The library takes these names as plain char pointers, so they have to be writable arrays
        // and not literals.
        char algorithm[] = "rijndael-256";
        char mode[] = "cbc";
        const MCRYPT module = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
        ASSERT_NE(module, nullptr);
        mcrypt_generic_init(module, key.data(), 32, vector.data());
        // Encrypts in place: the padded plain text in expected becomes the cipher text.
        mcrypt_generic(module, expected.data(), static_cast<int>(expected.size()));
        mcrypt_generic_deinit(module);
        mcrypt_module_close(module);

        EXPECT_EQ(Rijndael256(key).Encrypt(plain, vector), expected) << length;
        EXPECT_EQ(Rijndael256(key).Decrypt(expected, vector), plain) << length;
    }
}

TEST(SaveFormatTest, RecordsHaveExactlyTheseKeysInThisOrder) {
    // The comparison is exact, so a renamed or moved member, or a changed default, fails here. A
    // name that was never set is written as null and not as an empty text.
    EXPECT_EQ(ToJson(Storage_Player()),
              R"({"m_playerName":null,)"
              R"("m_time":{"m_enterTimeStamp":0,"m_exitTimeStamp":0,"m_totalLoginDays":0},)"
              R"("m_exp":{"m_expLevel":0,"m_exp":0,"m_totalExp":0},"m_bag":{"m_items":[]},)"
              R"("m_levelMgr":{"m_lastSelectLevelID":0,"m_completedLevelCount":0,)"
              R"("m_chapters":[],"m_levels":[]},)"
              R"("m_guideManager":{"m_alreadyGuide":false,"m_isInGuide":false},)"
              R"("m_offline":{"m_offlineID":0},)"
              R"("m_advertise":{"m_rewardAdCount":0,"m_lastRefreshRewardADTime":0,)"
              R"("m_isInterstitalUnlock":false,"m_unlockInterstitalTime":0},)"
              R"("m_soldierMgr":{"m_archer":{"m_levelID":0,"m_soliderID":0},)"
              R"("m_infantry":{"m_levelID":0,"m_soliderID":0},)"
              R"("m_magician":{"m_levelID":0,"m_soliderID":0}},"m_skillMgr":{"m_usingSkill":0},)"
              R"("m_monsterMgr":{"m_usingMonsterID":0,"m_canUnlock":false},)"
              R"("m_roleMgr":{"m_usingRole":0}})");
    // A count is a floating-point number and keeps its ".0", while ids are written as integers.
    EXPECT_EQ(ToJson(std::vector<Storage_ItemData>(2)),
              R"([{"m_id":0,"m_count":0.0},{"m_id":0,"m_count":0.0}])");
    const std::string flags = R"("m_isUnlock":false,"m_isCompleted":false,"m_isRecycle":false})";
    EXPECT_EQ(ToJson(Storage_Chapter()), R"({"m_chapterID":0,)" + flags);
    EXPECT_EQ(ToJson(Storage_Level()), R"({"m_levelID":0,)" + flags);
}

TEST(SaveFormatTest, NumbersAndTextsHaveTheirOwnSpelling) {
    // A whole number keeps one decimal place, and from 1e15 on the exponent form takes over.
    const std::pair<double, const char*> numbers[] = {
        {100, "100.0"}, {-5.5, "-5.5"}, {1e14, "100000000000000.0"}, {1e15, "1E+15"}};
    for (const auto& [number, json] : numbers) {
        EXPECT_EQ(ToJson(number), json);
        EXPECT_EQ(FromJson<double>(json), number);
    }
    // Finite, but writing it is refused with an exception.
    EXPECT_THROW(ToJson(DBL_MAX), std::range_error);

    using Text = std::optional<std::string>;
    const std::pair<Text, std::string> texts[] = {
        {"", R"("")"},
        {"\"\\\0\a\b\t\n\f\r/"s, R"("\"\\\0\a\b\t\n\f\r/")"},
        {"\x01\v\x7f", "\"\x01\v\x7f\""},
        {"é玩😀", R"("\u00e9\u73a9\ud83d\ude00")"}};
    for (const auto& [text, json] : texts) {
        EXPECT_EQ(ToJson(text), json);
        EXPECT_EQ(FromJson<Text>(json), text);
    }
    // A high surrogate without its partner reads as U+FFFD, and the escape after it is still read
    // on its own as "A". An escaped slash is accepted although the writer does not produce one.
    EXPECT_EQ(FromJson<Text>(R"("\ud83d\u0041\/")"), "\uFFFDA/");
}

TEST(SaveFormatTest, ReadersTakeKeysInAnyOrderAndSkipThoseTheyDoNotKnow) {
    // Covers four cases at once: keys out of order, an unknown key with nested content, null for a
    // record, which leaves its defaults, and an item without its id.
    const auto player = FromJson<Storage_Player>(R"( {"m_roleMgr": {"m_usingRole": -7},
        "later": [{"a": [1e3, null]}], "m_time": null, "m_bag": {"m_items": [{"m_count": 3}]}} )");
    EXPECT_EQ(player.m_roleMgr.m_usingRole, -7);
    EXPECT_EQ(player.m_bag.m_items.at(0).m_count, 3);
    EXPECT_EQ(ToJson(player.m_time), ToJson(Storage_Time()));
}

TEST(SaveFormatTest, ATextLongerThanAnySaveIsRefused) {
    // The 19 are the 17 characters before the name and the 2 after it, which makes the whole text
    // exactly 1 MiB.
    const std::string name = std::string((1 << 20) - 19, 'x');
    const std::string longest = R"({"m_playerName":")" + name + R"("})";
    EXPECT_EQ(longest.size(), 1u << 20);
    // Compares inside EXPECT_TRUE, so that a failure does not print a megabyte of text.
    EXPECT_TRUE(FromJson<Storage_Player>(longest).m_playerName == name);
    // A single space more is refused, though it would mean nothing to the JSON.
    EXPECT_THROW(JsonSaveSerializer().Deserialize(longest + " "), std::length_error);
}

}  // namespace
}  // namespace dralm
