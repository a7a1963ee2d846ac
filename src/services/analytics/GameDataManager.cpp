/*
 * Fans the game's reports out to the analytics adapters, most of them with a log line first. Tell
 * takes a pointer to a GameDataSDKBase method and calls it on the adapters in the order they were
 * added, so each one answers in its own way. OnCreate fills the list, and a report made before
 * that reaches no adapter. Level starts, completions and ranks must also pass IsReported.
 */
#include "services/analytics/GameDataManager.h"

#include "frame/log/Debugger.h"
#include "progress/items/ObjItem.h"
#include "services/analytics/PlayerStatsSDK.h"

namespace dralm {
namespace {

using Adapter = GameDataSDKBase;

constexpr int LastReportedLevel = 50;

// The limit itself is included: 50 is reported and 51 is not. There is no lower bound, so 0 passes
// too.
bool IsReported(int level) {
    if (level > LastReportedLevel) {
        Debugger::LogDebug("[pruv] 关卡数据过多，超出统计范围");
        return false;
    }
    return true;
}

}  // namespace

DRALM_COMPONENT(GameDataManager);

void GameDataManager::OnCreate() {
    // Only the component that becomes the instance gets adapters; in another one the list stays
    // empty and its reports go nowhere.
    if (BecomeInstance()) {
        AddSDK(std::make_unique<PlayerStatsSDK>());
        AddSDK(std::make_unique<DesignStatsSDK>());
        AddSDK(std::make_unique<AttributionSDK>());
    }
}

// Starts nothing: each adapter's own Init has already run in AddSDK.
void GameDataManager::Init() {
    Debugger::LogDebug("[pruv] GameDataManager 初始化");
}

void GameDataManager::AddSDK(std::unique_ptr<GameDataSDKBase> sdk) {
    // The pointer must not be null. Through the reference, typeid sees the object itself, so the
    // log names the adapter's real class and not the base.
    Adapter& adapter = *sdk;
    // Runs before the adapter joins the list, so Tell cannot reach one that has not been started.
    adapter.Init();
    Debugger::LogDebug("[pruv] 添加数据分析SDK：{0}", TypeName(typeid(adapter)));
    m_sdks.push_back(std::move(sdk));
}

void GameDataManager::SetAccount(const std::string& accountID, const std::string& accountName,
                                 const std::string& serverName, const std::string& loginPlatform) {
    Tell(&Adapter::SetAccount, accountID, accountName, serverName, loginPlatform);
}

// Not held to the limit in IsReported, so level 51 and above are passed on as well.
void GameDataManager::OnLevelUp(int level) {
    Tell(&Adapter::OnLevelUp, level);
}

void GameDataManager::AddEvent(const std::string& eventID, const EventArgsList& eventArgs) {
    if (eventID.empty()) {
        return;
    }
    // This text is for the log alone; the adapters get the arguments with their original value
    // types. A parameter without a key still shows here, though GetEventArgsDictionary leaves it
    // out.
    std::string parameters;
    for (const EventArgs& argument : eventArgs) {
        parameters += Format("参数名:{0}  参数：{1}    ", argument.m_evtKey, argument.ValueText());
    }
    Debugger::LogWarning("[pruv] 自定义事件 {0} {1} ", eventID, parameters);
    Tell(&Adapter::CustomEvent, eventID, eventArgs);
}

void GameDataManager::StartLevel(int levelID) {
    Debugger::Log("[GameDataManager] 进入关卡!! levelID = {0}", levelID);
    if (IsReported(levelID)) {
        // Starts and completions pass the level as text, while the rank reports below pass it as a
        // number.
        Tell(&Adapter::OnLevelStart, ToText(levelID));
    }
}

void GameDataManager::OnLevelCompleted(int levelID, int score) {
    Debugger::Log("[GameDataManager] 完成关卡!! levelID = {0} score = {1}", levelID, score);
    if (IsReported(levelID)) {
        Tell(&Adapter::OnLevelCompleted, ToText(levelID), score);
    }
}

// Ends at the log, as GameDataSDKBase has no call for a failed mission. PlayerStatsSDK has a
// method of the same name, but it is not reached from here.
void GameDataManager::MissionFailed(const std::string& missionId, const std::string& failedCause) {
    Debugger::Log("[GameDataManager] 任务失败!! 任务ID:{0} 失败原因:{1}", missionId, failedCause);
}

// The three rank reports do nothing in the base class, so they matter only to an adapter that
// overrides them.
void GameDataManager::On1stRankInLevel(int level) {
    Debugger::LogDebug("[GameDataManager] 关卡第一名!! 关卡:{0} ", level);
    if (IsReported(level)) {
        Tell(&Adapter::On1stRankInLevel, level);
    }
}

void GameDataManager::OnLastRankInLevel(int level) {
    Debugger::LogDebug("[GameDataManager] 关卡最后一名!! 关卡:{0} ", level);
    if (IsReported(level)) {
        Tell(&Adapter::OnLastRankInLevel, level);
    }
}

void GameDataManager::OnMiddleRankInLevel(int level) {
    Debugger::LogDebug("[GameDataManager] 关卡不是第一名也不是最后一名!! 关卡:{0} ", level);
    if (IsReported(level)) {
        Tell(&Adapter::OnMiddleRankInLevel, level);
    }
}

void GameDataManager::UseRoleInGame(int roleID) {
    Debugger::LogDebug("[GameDataManager] 游戏中使用角色ID ：{0}", roleID);
    Tell(&Adapter::OnStartGameWithRole, roleID);
}

void GameDataManager::UseVehicleInGame(int vehicleID) {
    Debugger::LogDebug("[GameDataManager] 游戏中使用载具ID ：{0}", vehicleID);
    Tell(&Adapter::OnStartGameWithVehicle, vehicleID);
}

// The base class ignores upgrades and rewards; an adapter has to override these calls to send
// them.
void GameDataManager::Upgrade(const std::string& upgradeItem, const ObjItem& spendItem) {
    Debugger::LogDebug(
        "[GameDataManager] 能力升级 spendItemID = {0}  spendItemCount = {1} upgradeItem = {2}  ",
        spendItem.ItemID(), spendItem.Count(), upgradeItem);
    Tell(&Adapter::OnUpgrade, upgradeItem, spendItem);
}

void GameDataManager::ReceivedReward(const std::string& reason, const ObjItem& reward) {
    Debugger::LogDebug(
        "[GameDataManager] 获得奖励 rewardID = {0}  rewardCount = {1} reason = {2}  ",
        reward.ItemID(), reward.Count(), reason);
    // The adapter's method takes the reward before the reason, the reverse of this one.
    Tell(&Adapter::OnRecieveReward, reward, reason);
}

// Goes out as a custom event named unlocked_unit. The adapters' OnUnlockItem, which would send
// unlock_item, is not used.
void GameDataManager::UnlockItem(const std::string& unlockItemID) {
    AddEvent("unlocked_unit", {{"unlock unit ID", unlockItemID}});
}

void GameDataManager::OpenShop() {
    Debugger::LogDebug("[GameDataManager] 打开商城界面");
    Tell(&Adapter::OpenShop);
}

// The base class's event leaves the reward id out, as does PlayerStatsSDK's, so with these the id
// is found only in the log.
void GameDataManager::GetMainHomeTimeReward(int rewardID) {
    Debugger::LogDebug("[GameDataManager] 获得主页奖励 Reward = {0}", rewardID);
    Tell(&Adapter::GetMainHomeTimeReward, rewardID);
}

void GameDataManager::GetWinGameReward(int rewardID) {
    Debugger::LogDebug("[GameDataManager] 获得胜局奖励 Reward = {0}", rewardID);
    Tell(&Adapter::GetWinGameReward, rewardID);
}

// Reaches the adapters as OnAdBegin, which the base class turns into an ad_begin event.
// PlayerStatsSDK's AdBegin is a separate method.
void GameDataManager::AdBegin(const std::string& adScene, const std::string& reason,
                              const std::string& sdkName) {
    Debugger::LogDebug("[GameDataManager] 开始播放广告 adScene = {0}  reason = {1}  sdkName = {2}",
                       adScene, reason, sdkName);
    Tell(&Adapter::OnAdBegin, adScene, reason, sdkName);
}

void GameDataManager::AdFinished(const std::string& adScene, const std::string& sdkName) {
    Debugger::LogDebug("[GameDataManager] 广告播放结束 adScene = {0}  sdkName = {1}", adScene,
                       sdkName);
    Tell(&Adapter::OnAdFinished, adScene, sdkName);
}

void GameDataManager::AdFailed(const std::string& adScene, const std::string& reason,
                               const std::string& sdkName) {
    Debugger::LogDebug("[GameDataManager] 广告播放失败 adScene = {0}  原因：{1}  sdkName = {2}",
                       adScene, reason, sdkName);
    Tell(&Adapter::OnAdFailed, adScene, reason, sdkName);
}

void GameDataManager::AdClick(const std::string& adScene, const std::string& sdkName) {
    Debugger::LogDebug("[GameDataManager] 点击广告 adScene = {0}  sdkName = {1}", adScene, sdkName);
    Tell(&Adapter::OnAdClick, adScene, sdkName);
}

void GameDataManager::OnRewardAdSuccess() {
    Debugger::LogDebug("[GameDataManager] 播放奖励广告成功");
    Tell(&Adapter::OnRewardAdSuccess);
}

void GameDataManager::OnIntersitialAdSuccess() {
    Debugger::LogDebug("[GameDataManager] 播放插屏广告成功");
    Tell(&Adapter::OnIntersitialAdSuccess);
}

}  // namespace dralm
