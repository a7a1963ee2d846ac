// The words of the publisher's own analytics events.
#pragma once

namespace dralm::StaticStringsEvent {

// Fixed words from which analytics events are put together: whole event names, labels that tell
// outcomes apart, and suffixes to be joined to another name. The receiving side sees only the
// text, so a constant can be renamed freely, while a changed text starts a different event. The
// first nine texts are bare numbers, which makes the constant's name the only hint in the code of
// what is counted.
inline constexpr const char* DEVICEINFO_IPHONE = "event_1";
inline constexpr const char* DEVICEINFO_IPAD = "event_2";
inline constexpr const char* FIRST_RATE = "event_3";
// StaticStringsPrefs has constants of this name and of VIDEO_SHOW_COUNT with other texts. Those
// are storage keys and these are event names, so keep the namespace visible where both headers are
// included.
inline constexpr const char* INTERSITIAL_SHOW_COUNT = "event_4";
inline constexpr const char* VIDEO_SHOW_COUNT = "event_5";
inline constexpr const char* SECOND_LAUNCH_DAY = "event_6";
inline constexpr const char* VIDEO_AND_INTERITIAL_COUNT = "event_7";
inline constexpr const char* VIDEO_AND_INTERITIAL_COUNT24 = "event_8";
inline constexpr const char* VIDEO_SHOW_COUNT24 = "event_9";
// The same text as the constant success further down, just as LABEL_FAIL equals fail; a change to
// one of a pair splits the two.
inline constexpr const char* LABEL_SUCCESS = "success";
inline constexpr const char* LABEL_FAIL = "fail";
inline constexpr const char* LABEL_VIDEO_BREAK = "break";
inline constexpr const char* LABEL_CLOSE = "close";
inline constexpr const char* MOREGAMES_CLICK = "getmoregames_click";
// MoreGameManager::RedClick sends this label when the red dot was showing at the click, and the
// next one when it was not.
inline constexpr const char* LABEL_MOREGAMES_CLICK_RED = "red";
inline constexpr const char* LABEL_MOREGAMES_CLICK_WITHOUTRED = "initiative";
inline constexpr const char* MOREGAMES_SHOW = "crosspromotion_show";
// The three suffixes bring their own underscore: "shop" with this one gives "shop_click", so
// callers add no separator.
inline constexpr const char* VIDEO_CLICK_SUFFIX = "_click";
inline constexpr const char* VIDEO_SHOW_SUFFIX = "_video_show";
inline constexpr const char* VIDEO_REWARD_SUFFIX = "_video_reward";
inline constexpr const char* INTERSITIAL_AD_SHOW = "inter_show";
inline constexpr const char* SHARE = "share";
inline constexpr const char* LABEL_NEW = "new";
inline constexpr const char* LABEL_REGULAR = "regular";
inline constexpr const char* INITIALIZATION = "Initialization";
inline constexpr const char* PRE_START = "Pre_Start";
inline constexpr const char* Behavior = "Behavior";
inline constexpr const char* guide = "guide";
inline constexpr const char* Stage = "Stage";
inline constexpr const char* level = "level";
inline constexpr const char* complete = "complete";
inline constexpr const char* enter = "enter";
inline constexpr const char* fail = "fail";
inline constexpr const char* revive = "revive";
inline constexpr const char* finish = "finish";
// Case is part of the text. Here and for show and video the value has a capital that the
// constant's name lacks.
inline constexpr const char* click = "Click";
inline constexpr const char* success = "success";
inline constexpr const char* buy = "buy";
// Words as common as main, show and times clash easily with other names. RedClick therefore
// imports the namespace inside its own body, not for a whole file.
inline constexpr const char* main = "main";
inline constexpr const char* crosspromotion = "crosspromotion";
inline constexpr const char* impression = "impression";
// Equal to the key of StaticOnlineParams::GET_MOREGAMES, but a separate constant: changing one
// leaves the other as it was.
inline constexpr const char* getmoregames = "getmoregames";
inline constexpr const char* skin = "skin";
inline constexpr const char* times = "times";
inline constexpr const char* Basic = "Basic";
inline constexpr const char* start = "start";
inline constexpr const char* retry = "retry";
inline constexpr const char* Ad = "Ad";
inline constexpr const char* show = "Show";
// Also the beginning of the next text, so a filter by prefix on "native_show" catches the failures
// as well.
inline constexpr const char* native_show = "native_show";
inline constexpr const char* native_show_fail = "native_show_fail";
inline constexpr const char* inter = "inter";
inline constexpr const char* InterShow = "InterShow";
inline constexpr const char* resource_events = "resource_events";
inline constexpr const char* video = "Video";
inline constexpr const char* no_video = "NoVideo";
inline constexpr const char* BrenvikCoin = "BrenvikCoin";
inline constexpr const char* reward = "reward";
inline constexpr const char* spend = "spend";
inline constexpr const char* spendCoin = "spendCoin";

}  // namespace dralm::StaticStringsEvent
