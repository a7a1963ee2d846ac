/*
 * Sets the service utilities against results worked out by other means: the openssl command,
 * hand-counted lengths, fixed dates and pixel colours. The fixture gives each test a running
 * engine with its own data folder, so stored preferences, extra data and log entries start afresh.
 * Most tests write through one helper and read through another, which ties the two together.
 * Errors logged along the way count as well, since the fixture checks them when the test ends.
 */
#include <cstdio>

#include "engine/core/Base64.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/render/Bitmap.h"
#include "services/utilities/BrenvikUtils.h"
#include "services/utilities/CryptoPrefs.h"
#include "services/utilities/JsonObject.h"
#include "services/utilities/LogTool.h"
#include "support/ServicesTest.h"
#include "tables/text/TolvarTextLocalization.h"

namespace dralm {
namespace {

using PublisherUtilitiesTest = ServicesTest;

// Keeps at most the first 256 bytes. They are read as raw bytes and cut to the number received, so
// zeros within the output survive.
std::string OutputOf(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string output(256, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), pipe.get()));
    return output;
}

// The bytes are taken as unsigned, so one above 0x7F does not turn negative, and widened to int so
// that it is formatted as a number: byte 10 becomes "0a".
std::string Hex(const std::string& bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += ToText(int{byte}, "x2");
    }
    return hex;
}

TEST_F(PublisherUtilitiesTest, TheOpensslCommandReadsAStoredPreference) {
    const std::string value = "longer than one block: 石头";
    BrenvikUtils::SavePrefsStringByKeyValue("extraData", value);
    // The new engine has to find the value in the data folder, not in the memory of the old one.
    Restart();
    // With -r openssl prints the digest first, and an MD5 digest is 32 hex digits. The name under
    // which the value is stored is thus the hash of "extraData".
    const std::string key = OutputOf("printf extraData | openssl md5 -r").substr(0, 32);
    // With -nopad openssl leaves the filling of the last block in its output, where the test can
    // compare it.
    const std::string decrypted =
        OutputOf(Format("echo {0} | openssl enc -d -a -aes-256-cbc -nopad -K {1} -iv {2}",
                        Preferences::GetString(key), Hex(Settings::Text("preferences_key")),
                        Hex(Base64::Decode(Settings::Text("preferences_iv")))));
    // The text takes 29 bytes in UTF-8, 23 for the Latin part and 6 for the two Chinese
    // characters, so three zero bytes fill the second 16-byte block.
    EXPECT_EQ(decrypted, value + std::string(32 - value.size(), '\0'));
}

TEST_F(PublisherUtilitiesTest, DamagedPreferencesReadAsTheirDefault) {
    // Valid Base64 of two whole cipher blocks, so neither its alphabet nor its length gives the
    // damage away.
    const std::string noise = Base64::Encode(std::string(32, 'x'));
    for (const std::string& stored : Lines{"not base64!", "c2hvcnQ=", noise}) {
        Preferences::SetString(CryptoPrefs::GetHash("count"), stored);
        EXPECT_EQ(CryptoPrefs::GetInt("count", 7), 7) << stored;
    }
    CryptoPrefs::SetString("count", "");
    EXPECT_EQ(CryptoPrefs::GetString("count", "none"), "");
    EXPECT_EQ(CryptoPrefs::GetInt("count", 7), 0);
    // The text has the right shape, but February has no 31st day, so the fixed date of 1990 is
    // expected.
    CryptoPrefs::SetString("time", "2030-02-31 10:00:00");
    EXPECT_EQ(BrenvikUtils::GetDateTimeFromPrefs("time"), DateTime(1990, 1, 1));

    // AES-256 takes a key of 32 bytes. With one of five characters, storing must throw.
    Settings::Override("preferences_key", R"("short")");
    EXPECT_THROW(CryptoPrefs::SetInt("count", 1), std::runtime_error);
}

TEST_F(PublisherUtilitiesTest, OnlineParametersFallBackOnTheirDefault) {
    // Belongs to the last case, whose text is cut off. Logging is switched on next because a muted
    // error would not be recorded, and the expectation would then fail.
    ExpectError("在线参数解析出错 {Advrecovery _param.key=Advrecovery");
    LogTool::Init(true);
    // A quoted number and a bare one both count, and a value that is no number gives 0. The 7
    // appears when the key itself is absent, even if a longer key or a value contains its name, or
    // when the text cannot be parsed.
    const std::pair<const char*, int> cases[] = {
        {"", 7},
        {R"({"Advrecovery":"3"})", 3},
        {R"({"Advrecovery":4})", 4},
        {R"({"Advrecovery":"x"})", 0},
        {R"({"Advrecovery2":"3","note":"Advrecovery"})", 7},
        {"{Advrecovery", 7},
    };
    for (const auto& [data, value] : cases) {
        BrenvikUtils::SetExtraData(data);
        EXPECT_EQ(BrenvikUtils::OnlineParametersIntByBrenvikSDK(StaticOnlineParams::Advrecovery),
                  value)
            << data;
    }
}

TEST_F(PublisherUtilitiesTest, JsonObjectsAreReadToSixtyFourLevelsAndOneMebibyte) {
    // The object is the first level and the arrays are the rest: 64 levels mean 63 opening and 63
    // closing brackets, the 126 characters expected below.
    const auto nested = [](int levels) {
        return R"({"a":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    };
    EXPECT_EQ(JsonObject::Read(nested(64)).value().at("a").size(), 126u);
    EXPECT_THROW(JsonObject::Read(nested(65)), JsonObject::Refused);
    // The text around the filling is 8 characters long, so this is exactly 1,048,576 bytes, and
    // one trailing space is already too much.
    const std::string longest = R"({"a":")" + std::string((1 << 20) - 8, 'x') + R"("})";
    EXPECT_EQ(longest.size(), 1u << 20);
    EXPECT_TRUE(JsonObject::Read(longest));
    EXPECT_THROW(JsonObject::Read(longest + " "), JsonObject::Refused);
}

TEST_F(PublisherUtilitiesTest, ExtraDataTooDeepOrTooLongIsRefusedAndTheLastStays) {
    BrenvikUtils::SetExtraData(R"({"Advrecovery":"3"})");
    const std::string deep = R"({"Advrecovery":)" + std::string(100'000, '[') + "]}";
    for (const std::string& data :
         {deep, R"({"Advrecovery":")" + std::string(2 << 20, '4') + "\"}"}) {
        EXPECT_THROW(BrenvikUtils::SetExtraData(data), JsonObject::Refused);
    }
    // The refused texts must leave the earlier value in place.
    EXPECT_EQ(BrenvikUtils::OnlineParametersIntByBrenvikSDK(StaticOnlineParams::Advrecovery), 3);
    // This bypasses the check in SetExtraData, so the refusal happens only on reading, which must
    // give the default instead of throwing.
    CryptoPrefs::SetString("extraData", deep);
    EXPECT_EQ(BrenvikUtils::OnlineParametersIntByBrenvikSDK(StaticOnlineParams::Advrecovery), 7);
}

TEST_F(PublisherUtilitiesTest, TheCountdownShowsDaysFromOneDayOn) {
    using namespace BrenvikUtils;
    const auto in = [](int seconds) { return Time::LocalNow().AddSeconds(seconds); };
    // With no time left the long form gives nullopt, while the short form gives an empty string.
    EXPECT_EQ(CountDownTimeString(in(0)), std::nullopt);
    EXPECT_EQ(CountDownTimeString(in(86399)), "23:59:59");
    // 27 hours are one day and three hours. The short form drops the rest: 50 hours show as two
    // days only.
    EXPECT_EQ(CountDownTimeString(in(27 * 3600)), "1d  03:00:00");
    EXPECT_EQ(CountDownTimeShortString(in(-1)), "");
    EXPECT_EQ(CountDownTimeShortString(in(61)), "00:01:01");
    TolvarTextLocalization::SetLanguage(LANGUAGE::TRADITIONAL_CHINESE);
    EXPECT_EQ(CountDownTimeShortString(in(50 * 3600)), "2天");
}

TEST_F(PublisherUtilitiesTest, TheLoggerTagsItsLinesAndSwitchesTheWholeLog) {
    // Muting covers both loggers. Neither of the next two errors may be recorded, so the only
    // "hello" counted is the one logged after switching on again.
    LogTool::Init(false);
    LogTool::Error("hello");
    Log::Error("hello");
    LogTool::Init(true);
    LogTool::DebugLog("hello {0}", LogTool::Color::red);
    EXPECT_EQ(CountLogged("hello"), 1);
    // TestBody is the method into which GoogleTest puts a test's code. With no arguments given,
    // {0} stays as written.
    EXPECT_EQ(CountLogged("<color=#ff0000>[UtilitiesTest.cpp_TestBody]:hello {0}</color>"), 1);
}

TEST_F(PublisherUtilitiesTest, ThePictureForSharingIsWrittenWhole) {
    BrenvikUtils::Share();
    const std::string file = BrenvikUtils::GetFile(App::DataFolder(), "sh*.png").value();
    const Bitmap picture = Bitmap::Decode(Files::Read(file).value());
    // Opposite corners are compared, so both the first and the last pixel must have been written.
    EXPECT_EQ(picture.ColorAt(0, 0), Color32(Color::FromHex(0x9ADCFF)));
    EXPECT_EQ(picture.ColorAt(picture.width - 1, picture.height - 1),
              Color32(Color::FromHex(0x7CCB5A)));
}

}  // namespace
}  // namespace dralm
