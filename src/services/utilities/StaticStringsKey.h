// What the deployment's settings say about the app and its accounts with outside services.
#pragma once

#include "engine/platform/Settings.h"

namespace dralm::StaticStringsKey {

// Gives each deployment setting a named accessor, so that callers do not spell the setting's key
// themselves. Every call asks Settings again and returns a string of its own; nothing is cached
// here.
inline std::string bundleVersion() {
    return Settings::Text("app_version");
}
inline std::string productName() {
    return Settings::Text("app_name");
}
inline std::string BundleID() {
    return Settings::Text("app_id");
}

inline std::string StatsChannelId() {
    return Settings::Text("publisher_stats_channel");
}
inline std::string StatsAppKey() {
    return Settings::Text("publisher_stats_key");
}
inline std::string AttributionAppToken() {
    return Settings::Text("attribution_app_token");
}
inline std::string AttributionAppSecret() {
    return Settings::Text("attribution_app_secret");
}
inline std::string AttributionAppInfo() {
    return Settings::Text("attribution_app_info");
}

// May be empty: PrivacyPolicyButton then hides itself.
inline std::string PrivacyURL() {
    return Settings::Text("privacy_policy_url");
}
inline std::string ServiceURL() {
    return Settings::Text("terms_url");
}
// May be empty as well. FollowUsButton and the site button in FollowUsView both depend on that
// test, so a filler text here would bring them back.
inline std::string BrenvikURL() {
    return Settings::Text("publisher_url");
}

}  // namespace dralm::StaticStringsKey
