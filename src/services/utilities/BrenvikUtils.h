// The publisher layer's toolbox. Whatever it stores is in the encrypted preferences.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "services/utilities/StaticOnlineParams.h"

namespace dralm::BrenvikUtils {

// Online parameters.

/// The JSON object of parameters that the publisher delivered last, in this run or an earlier one.
std::string extraData();
/// Keeps nothing, and throws JsonObject::Refused, for a text that is too long or too deep.
void SetExtraData(const std::string& json);
std::string BrenvikOnlineParameters(const BrenvikOnlineParam& param);
std::string OnlineParametersStringByBrenvikSDK(const BrenvikOnlineParam& param);
/// 0 for a value that is no integer.
int OnlineParametersIntByBrenvikSDK(const BrenvikOnlineParam& param);
bool On(const std::string& text);
bool On(const BrenvikOnlineParam& param);

// Stored values. A time that was never stored is 1 January 1990.

int GetPrefsIntByKey(const std::string& key, int defaultValue = 0);
std::string GetPrefsStringByKey(const std::string& key, const std::string& defaultValue = "");
void SavePrefsIntByKeyValue(const std::string& key, int value);
void SavePrefsStringByKeyValue(const std::string& key, const std::string& value);
DateTime GetDateTimeFromPrefs(const std::string& key);
void SaveTime2Prefs(const std::string& key, DateTime time);
void SaveCurrTime2Prefs(const std::string& key);
/// True only the first time that it is asked about the key.
bool IfFirstCheckPrefs(const std::string& key);

int CrossTodayPopFlg();
void SetCrossTodayPopFlg(int value);
DateTime CrossShowTimeValue();
void SetCrossShowTimeValue(DateTime time);
int FinishNum();
void SetFinishNum(int value);
int UpPlay10();
void SetUpPlay10(int value);

// Launches, reviews and milestones.

void SaveFirstLoginTime();
/// Within a day of the first run.
bool isNewUser();
bool FirstLauch();
bool FirstShowReview();
void AddReviewLog();
void GameFinishAttributionEvent();

/// "03:20:05", with the days in front from one whole day on; nothing once the time has come.
std::optional<std::string> CountDownTimeString(DateTime dateTime);
/// The days alone from one whole day on; empty once the time has come.
std::string CountDownTimeShortString(DateTime dateTime);

// The device and the world outside. An address that is not set opens nothing.

void OpenReviewURL();
void OpenPrivacyURL();
void OpenServiceURL();
void OpenBrenvikURL();

bool IsIphoneX();
bool isIpad();
/// On such a device, moves the object up, or else down, by the value.
void FitsIphoneXByPosIsTop(SceneObject& object, bool isUpper, float value);
void FitsIPadByPosIsTop(SceneObject& object, bool isPlus, float value);
inline bool IsCN() {
    return true;
}
inline bool equalDouble(double a, double b) {
    return a - b < 0.000001 && b - a < 0.000001;
}

/// Leaves the picture for sharing in the data folder, unless it is there.
void Share();
void SendGroup2Server(const std::string& groupContent);
std::string GetDeviceId();

/// The files at any depth whose names fit a pattern such as "*.png", from "Assets" on.
std::vector<std::string> GetFiles(const std::string& folder, const std::string& pattern);
/// The only such file; none or several are an error.
std::optional<std::string> GetFile(const std::string& folder, const std::string& pattern);

}  // namespace dralm::BrenvikUtils
