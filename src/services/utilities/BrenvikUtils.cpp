#include "services/utilities/BrenvikUtils.h"

#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "services/publisher/BrenvikAnalyticsManager.h"
#include "services/utilities/CryptoPrefs.h"
#include "services/utilities/JsonObject.h"
#include "services/utilities/LogTool.h"
#include "services/utilities/StaticStringsPrefs.h"
#include "services/utilities/Terms.h"

namespace dralm::BrenvikUtils {
namespace {

namespace Keys = StaticStringsPrefs;

constexpr int MinutesAsNewUser = 1440;
constexpr int FinishesForMilestone = 10;

/// Reads what DateTime::ToString writes.
std::optional<DateTime> ParseTime(const std::string& text) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    const int count = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &year, &month, &day,
                                  &hour, &minute, &second);
    if (count != 6 || year < 1 || month < 1 || month > 12 || day < 1) {
        return std::nullopt;
    }
    const DateTime time(year, month, day, hour, minute, second);
    return time.ToString() == text ? std::optional(time) : std::nullopt;
}

struct TimeLeft {
    std::string days;  // empty below one whole day
    std::string clock;
};

std::optional<TimeLeft> TimeLeftUntil(DateTime dateTime) {
    const std::int64_t ticks = dateTime.Ticks() - Time::LocalNow().Ticks();
    if (ticks <= 0) {
        return std::nullopt;
    }
    const std::int64_t days = ticks / DateTime::TicksPerDay;
    return TimeLeft{days > 0 ? Format(Terms::Translate("Days"), days) : "",
                    DateTime(ticks).ToString("HH:mm:ss")};
}

}  // namespace

std::string extraData() {
    return CryptoPrefs::GetString(Keys::ExtraData);
}

void SetExtraData(const std::string& json) {
    JsonObject::Read(json);  // throws for what no publisher sends, before anything is kept
    SavePrefsStringByKeyValue(Keys::ExtraData, json);
}

std::string BrenvikOnlineParameters(const BrenvikOnlineParam& param) {
    const std::string data = extraData();
    if (data.find(param.Key) == data.npos) {
        return param.DefaultValue;
    }
    std::optional<JsonObject::Members> members;
    try {
        members = JsonObject::Read(data);
    } catch (const JsonObject::Refused&) {
        // only a store that was tampered with holds it, and it counts as malformed
    }
    if (!members) {
        LogTool::Error("在线参数解析出错 " + data + " _param.key=" + param.Key);
    }
    return members && members->contains(param.Key) ? members->at(param.Key) : param.DefaultValue;
}

std::string OnlineParametersStringByBrenvikSDK(const BrenvikOnlineParam& param) {
    return BrenvikOnlineParameters(param);
}

int OnlineParametersIntByBrenvikSDK(const BrenvikOnlineParam& param) {
    const std::optional<int> value = ParseInt(BrenvikOnlineParameters(param));
    if (!value) {
        Log::Info(Format("Brenvik: OnlineParametersInt TryParse error use default:0, key : {0}",
                         param.Key));
    }
    return value.value_or(0);
}

bool On(const std::string& text) {
    return text == EnumName(StaticOnlineParams::Switch::on);
}

bool On(const BrenvikOnlineParam& param) {
    return On(BrenvikOnlineParameters(param));
}

int GetPrefsIntByKey(const std::string& key, int defaultValue) {
    return CryptoPrefs::GetInt(key, defaultValue);
}

std::string GetPrefsStringByKey(const std::string& key, const std::string& defaultValue) {
    return CryptoPrefs::GetString(key, defaultValue);
}

void SavePrefsIntByKeyValue(const std::string& key, int value) {
    CryptoPrefs::SetInt(key, value);
    CryptoPrefs::Save();
}

void SavePrefsStringByKeyValue(const std::string& key, const std::string& value) {
    CryptoPrefs::SetString(key, value);
    CryptoPrefs::Save();
}

DateTime GetDateTimeFromPrefs(const std::string& key) {
    return ParseTime(CryptoPrefs::GetString(key)).value_or(DateTime(1990, 1, 1));
}

void SaveTime2Prefs(const std::string& key, DateTime time) {
    SavePrefsStringByKeyValue(key, time.ToString());
}

void SaveCurrTime2Prefs(const std::string& key) {
    SaveTime2Prefs(key, Time::LocalNow());
}

bool IfFirstCheckPrefs(const std::string& key) {
    const bool first = CryptoPrefs::GetInt(key) == 0;
    SavePrefsIntByKeyValue(key, 1);
    return first;
}

int CrossTodayPopFlg() {
    return CryptoPrefs::GetInt(Keys::CrossTodayPopFlg);
}

void SetCrossTodayPopFlg(int value) {
    CryptoPrefs::SetInt(Keys::CrossTodayPopFlg, value);
}

DateTime CrossShowTimeValue() {
    return GetDateTimeFromPrefs(Keys::CrossShowTimeValue);
}

void SetCrossShowTimeValue(DateTime time) {
    SaveTime2Prefs(Keys::CrossShowTimeValue, time);
}

int FinishNum() {
    return CryptoPrefs::GetInt(Keys::FinishNum);
}

void SetFinishNum(int value) {
    CryptoPrefs::SetInt(Keys::FinishNum, value);
}

int UpPlay10() {
    return CryptoPrefs::GetInt(Keys::UpPlay10);
}

void SetUpPlay10(int value) {
    CryptoPrefs::SetInt(Keys::UpPlay10, value);
}

void SaveFirstLoginTime() {
    if (IfFirstCheckPrefs(Keys::FirstRunFlag)) {
        SaveCurrTime2Prefs(Keys::FirstTimeString);
    }
}

bool isNewUser() {
    const std::optional<DateTime> firstRun =
        ParseTime(CryptoPrefs::GetString(Keys::FirstTimeString));
    if (!firstRun) {
        LogTool::DebugLog("No first run is stored: a new user");
        return true;
    }
    const double minutes = Time::LocalNow().SecondsSince(*firstRun) / 60;
    const bool isNew = minutes < MinutesAsNewUser;
    LogTool::DebugLog(
        Format("First run at {0}, {1:F0} minutes ago", firstRun->ToString(), minutes));
    LogTool::DebugLog(Format("A new user: {0}", isNew));
    return isNew;
}

bool FirstLauch() {
    return CryptoPrefs::GetInt(Keys::LAUNCH_COUNT) < 2;
}

bool FirstShowReview() {
    return CryptoPrefs::GetInt(Keys::REVIEWED) == 0;
}

void AddReviewLog() {
    Log::Info("Brenvik: reporting the review");
    if (FirstShowReview()) {
        BrenvikAnalyticsManager::Instance()->AttributionLogEventToken(AttributionTokens::Review);
    }
    SavePrefsIntByKeyValue(Keys::REVIEWED, 1);
}

void GameFinishAttributionEvent() {
    const Ref<BrenvikAnalyticsManager> analytics = BrenvikAnalyticsManager::Instance();
    analytics->AttributionLogEventToken(AttributionTokens::LevelFinished);
    CryptoPrefs::Increase(Keys::FinishNum);
    if (FinishNum() >= FinishesForMilestone && UpPlay10() == 0) {
        SetUpPlay10(1);
        analytics->AttributionLogEventToken(AttributionTokens::TenLevelsFinished);
    }
}

std::optional<std::string> CountDownTimeString(DateTime dateTime) {
    const std::optional<TimeLeft> left = TimeLeftUntil(dateTime);
    if (!left) {
        return std::nullopt;
    }
    return left->days.empty() ? left->clock : left->days + "  " + left->clock;
}

std::string CountDownTimeShortString(DateTime dateTime) {
    const TimeLeft left = TimeLeftUntil(dateTime).value_or(TimeLeft());
    return left.days.empty() ? left.clock : left.days;
}

}  // namespace dralm::BrenvikUtils
