/*
 * Turns reports into named method calls on the host's PlayerStats object. Events go through
 * CustomEvent, which writes their parameters as JSON, and Report adds a log line; other calls use
 * Call, or LogAndCall to have them logged. The manager runs Init first, which sends the app id and
 * channel. SetAccount must come before changes of name or level, which are dropped without it.
 */
#include "services/analytics/PlayerStatsSDK.h"

#include "engine/platform/Settings.h"
#include "frame/log/Debugger.h"

namespace dralm {
namespace {

// The service's own codes.
constexpr int GenderNotStated = 0;

// The match is exact, case included: Wechat gives 6 and FaceBook 3, while wechat, an empty text or
// another platform gives 1.
int AccountTypeOf(const std::string& loginPlatform) {
    return loginPlatform == "Wechat" ? 6 : loginPlatform == "FaceBook" ? 3 : 1;
}

template <class... Values> void Call(const std::string& method, const Values&... values) {
    HostObject(PlayerStatsSDK::Service).Call(method, values...);
}

template <class... Values> void LogAndCall(const std::string& method, const Values&... values) {
    // Joins the values with a space before each: itemUse with sword and 2 logs "[PlayerStats]
    // itemUse sword 2". At least one value is needed, because a fold over + does not compile for
    // an empty pack.
    Debugger::LogDebug(("[PlayerStats] " + method) + ((" " + ToText(values)) + ...));
    Call(method, values...);
}

}  // namespace

void PlayerStatsSDK::Init() {
    m_appID = Settings::Text("player_stats_app_id");
    m_channel = "Android";
    Debugger::LogDebug("[PlayerStats] Starting on channel {0}", m_channel);
    Call("start", m_appID, m_channel);
    Debugger::LogDebug("[PlayerStats] Started");
}

void PlayerStatsSDK::CustomEvent(const std::string& eventID, const EventArgsList& args) {
    Call("event", eventID, JsonObject::Write(GetEventArgsDictionary(args)));
}

// The parameters are written a second time for the log, by the same route, so it shows them as
// sent, without those that lack a key.
void PlayerStatsSDK::Report(const std::string& eventID, const EventArgsList& args) {
    CustomEvent(eventID, args);
    Debugger::LogDebug("[PlayerStats] {0} {1}", eventID,
                       JsonObject::Write(GetEventArgsDictionary(args)));
}

void PlayerStatsSDK::SetAccount(const std::string& accountID, const std::string& accountName,
                                const std::string& serverName, const std::string& loginPlatform) {
    // An empty id is replaced by the device's, which is asked of the host.
    m_accountID = accountID.empty() ? HostObject(Service).Ask<std::string>("deviceId") : accountID;
    // Nothing clears this again, so name and level changes pass from here on.
    m_hasAccount = true;
    const int type = AccountTypeOf(loginPlatform);
    Call("account", m_accountID);
    Call("accountType", type);
    Call("accountName", accountName);
    Call("age", 0);
    // The level is not known here. OnLevelUp fills it in later, and another SetAccount puts it
    // back to 0.
    Call("level", 0);
    Call("gender", GenderNotStated);
    Call("server", serverName);
    Debugger::LogDebug(
        "[PlayerStats] Account {0}: type {1}, name {2}, age 0, level 0, gender {3}, server {4}",
        m_accountID, type, accountName, GenderNotStated, serverName);
}

void PlayerStatsSDK::SetAccountName(const std::string& accountName) {
    // A name that comes before the account is dropped, not kept for later.
    if (m_hasAccount) {
        Call("accountName", accountName);
    }
}

// Sets the level on the account in place of the base class's level_up event.
void PlayerStatsSDK::OnLevelUp(int level) {
    if (m_hasAccount) {
        Call("level", level);
    }
}

void PlayerStatsSDK::Reward(float amount, const std::string& reason) {
    LogAndCall("reward", amount, reason);
}

void PlayerStatsSDK::ItemPurchase(const std::string& item, int count, float price) {
    LogAndCall("itemPurchase", item, count, price);
}

void PlayerStatsSDK::ItemUse(const std::string& item, int count) {
    LogAndCall("itemUse", item, count);
}

void PlayerStatsSDK::MissionBegin(const std::string& missionId) {
    LogAndCall("missionBegin", missionId);
}

void PlayerStatsSDK::MissionCompleted(const std::string& missionId) {
    LogAndCall("missionCompleted", missionId);
}

void PlayerStatsSDK::MissionFailed(const std::string& missionId, const std::string& failedCause) {
    LogAndCall("missionFailed", missionId, failedCause);
}

void PlayerStatsSDK::AdBegin(const std::string& scene, const std::string& reason) {
    Report("点击广告 AdBegin", {{"场景", scene}, {"原因", reason}});
}

void PlayerStatsSDK::ShareFinished(const std::string& result, const std::string& platform) {
    Report("分享成功", {{"分享结果", result}, {"分享平台", platform}});
}

void PlayerStatsSDK::GameItemReceived(const std::string& item, int count,
                                      const std::string& reason) {
    // The count is turned into text first, so 3 is sent as a string and not as a number.
    Report("获得道具（不包括游戏代币）",
           {{"道具", item}, {"数量", ToText(count)}, {"原因", reason}});
}

void PlayerStatsSDK::GameItemUsed(const std::string& item, int count, const std::string& reason) {
    Report("消费道具（不包括游戏代币）",
           {{"道具", item}, {"数量", ToText(count)}, {"原因", reason}});
}

}  // namespace dralm
