// The parameters that the publisher may set from afar, with the values that hold until it does.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace dralm {

// Pairs each remote parameter's key with the text that serves as its default, all fixed at compile
// time. The flags in StaticOnlineParams choose some of these defaults, so changing a flag changes
// the fallback and not what the publisher sends. Numbers and switches alike are kept as text, and
// a reader has to convert them. MoreGameManager, for instance, asks for GET_MOREGAMES as an
// integer.
struct BrenvikOnlineParam {
    const char* Key = "";
    const char* DefaultValue = "";
};

namespace StaticOnlineParams {

DRALM_ENUM(Switch, on, off);

inline constexpr bool hasInterLimitFlag = false;
inline constexpr bool hasInterPatienceLimitFlag = false;
inline constexpr bool nativeAdSwitchOnFlag = true;
inline constexpr bool UseBrenvikSdk = true;

// With the flag false the default is "0"; setting it to true makes it "180".
inline constexpr BrenvikOnlineParam Intersitial_CD{"ads_inter_limit",
                                                   hasInterLimitFlag ? "180" : "0"};
// The key shares no wording with the constant's name, so a search for one does not find the other.
// The key is the part that has to agree with the publisher's side.
inline constexpr BrenvikOnlineParam Intersitial_ClickCountCD_BeforeRate{"inters_ad_order", "2"};
inline constexpr BrenvikOnlineParam Intersitial_ClickCountCD_AfterRate{"ads_inter_count_step2",
                                                                       "2"};
// Without the patience limit the default is the largest 32-bit signed integer. It still fits an
// int, but adding anything to it overflows.
inline constexpr BrenvikOnlineParam Intersitial_PatienceTime{
    "ads_inter_time", hasInterPatienceLimitFlag ? "180" : "2147483647"};
inline constexpr BrenvikOnlineParam Advrecovery{"Advrecovery", "7"};
inline constexpr BrenvikOnlineParam InersitialAdSwitch{"inersitialAdSwitch", "on"};
// Follows nativeAdSwitchOnFlag, unlike the switches around it, whose defaults are written out.
inline constexpr BrenvikOnlineParam NativeAdSwitch{"NativeAdSwitch",
                                                   nativeAdSwitchOnFlag ? "on" : "off"};
// MoreGameManager shows its red dot when this number exceeds the one stored at the last click, so
// a default of 0 does not light it over a stored 0.
inline constexpr BrenvikOnlineParam GET_MOREGAMES{"getmoregames", "0"};
inline constexpr BrenvikOnlineParam cross_launch_switch{"cross_launch_switch", "off"};
inline constexpr BrenvikOnlineParam cross_main_switch{"cross_main_switch", "off"};
inline constexpr BrenvikOnlineParam cross_video_switch{"cross_video_switch", "off"};
inline constexpr BrenvikOnlineParam cross_video_url{"cross_video_url", ""};
inline constexpr BrenvikOnlineParam cross_launch_url{"cross_launch_url", ""};
inline constexpr BrenvikOnlineParam cross_switch_clear{"cross_switch_clear", "off"};
inline constexpr BrenvikOnlineParam showInterPopN{"showInterPopN", "3"};
inline constexpr BrenvikOnlineParam showInterPopTimes{"showInterPopTimes", "3"};
inline constexpr BrenvikOnlineParam InterTip{"InterTip", "off"};
inline constexpr BrenvikOnlineParam LOGSwitch{"LOGSwitch", "off"};

// Only writes a log line; the constants above need no setting up and can be read before it.
inline void Init() {
    Log::Info("Static Online Params");
}

}  // namespace StaticOnlineParams
}  // namespace dralm
