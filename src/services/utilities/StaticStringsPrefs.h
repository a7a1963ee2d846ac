// The keys of the encrypted preferences. Players' files hold them, so their spelling stays.
#pragma once

namespace dralm::StaticStringsPrefs {

// Names the entries of the encrypted preferences. CryptoPrefs hashes a key before use, so one
// changed letter yields an unrelated hash, and the value a player already has is no longer found.
inline constexpr const char* BRENVIK_PREFIX = "Brenvak_";
// The prefix is written out in each key and not built from BRENVIK_PREFIX, whose text differs from
// it by a letter.
inline constexpr const char* REVIEWED = "Brenvik_REVIEWED";
inline constexpr const char* LAUNCH_COUNT = "Brenvik_LAUNCH_COUNT";
inline constexpr const char* GETMOREGAMES_CLICK = "Brenvik_GetMoreGamesClickCount";
inline constexpr const char* VIDEO_SHOW_COUNT = "Brenvik_VideoShowCount";
inline constexpr const char* INTERSITIAL_SHOW_COUNT = "Brenvik_IntersitialShowCount";
inline constexpr const char* FirstRunFlag = "Brenvik_First_RUN_FLAG";
// The stored text counts, not the constant's name; the two are spelled differently here and in the
// next key.
inline constexpr const char* FirstTimeString = "Brenvik_Fist_Time_Value";
// From here to Hour24EndTime the keys carry no prefix, so a new key must differ from them as a
// whole.
inline constexpr const char* HAS_PULOAD_SEVEN_TIMES = "has_upload_seven_times";
inline constexpr const char* CrossTodayPopFlg = "CrossTodayPopFlg";
inline constexpr const char* CrossShowTimeValue = "CrossShowTimeValue";
inline constexpr const char* NotificationFlg = "NotificationFlg";
inline constexpr const char* FinishNum = "FinishNum";
inline constexpr const char* UpPlay10 = "UpPlay10";
inline constexpr const char* Hour24EndTime = "Hour24EndTime";
inline constexpr const char* LoginCount = "Brenvik_Login_Count";
inline constexpr const char* ExtraData = "extraData";

}  // namespace dralm::StaticStringsPrefs
