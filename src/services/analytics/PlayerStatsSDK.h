/*
 * Fits the game's reports to the host's player analytics. The overrides are reached from
 * GameDataManager through the base class, and many of them send an event under a Chinese name by
 * way of Report. The methods after them are not in the base interface, so they must be called on
 * this class itself. Reports overridden nowhere here fall back to the base class.
 */
#pragma once

#include "services/analytics/GameDataSDKBase.h"

namespace dralm {

/// Reports to the host's player analytics.
class PlayerStatsSDK final : public GameDataSDKBase {
public:
    // The name by which the host's object is found.
    static constexpr const char* Service = "PlayerStats";

    void Init() override;
    // Base class defaults such as OnAdBegin end up here directly, so unlike those sent through
    // Report they get no log line from this class.
    void CustomEvent(const std::string& eventID, const EventArgsList& args) override;

    /// Without an id the account is the device's.
    void SetAccount(const std::string& accountID, const std::string& accountName,
                    const std::string& serverName, const std::string& loginPlatform) override;
    void SetAccountName(const std::string& accountName) override;
    void OnLevelUp(int level) override;

    void OnLevelStart(const std::string& levelID) override {
        Report("关卡开始", {{"关卡", levelID}});
    }
    void OnLevelCompleted(const std::string& levelID, int score) override {
        Report("关卡完成", {{"关卡", levelID}, {"分数", score}});
    }
    // The base class drops rank reports. Here first place is sent as a level won and last place as
    // a level lost.
    void On1stRankInLevel(int level) override { Report("关卡胜利", {{"关卡", level}}); }
    void OnLastRankInLevel(int level) override { Report("关卡落败", {{"关卡", level}}); }
    void OnMiddleRankInLevel(int level) override { Report("关卡排名中等", {{"关卡", level}}); }
    // Sends the same event name as the base class, but through Report, so that it is logged too.
    void OnRewardAdSuccess() override { Report("adv_show_success"); }
    void OnIntersitialAdSuccess() override { Report("adi_show_success"); }
    void OpenShop() override { Report("打开商城"); }
    // The event records the click alone; the reward id is left out.
    void GetMainHomeTimeReward(int /*rewardID*/) override { Report("点击主页奖励按钮"); }
    void GetWinGameReward(int /*rewardID*/) override { Report("点击胜局奖励按钮"); }

    // What else the service takes. Amounts and prices are in the game's currency.
    void Reward(float amount, const std::string& reason);
    void ItemPurchase(const std::string& item, int count, float price);
    void ItemUse(const std::string& item, int count);
    void MissionBegin(const std::string& missionId);
    void MissionCompleted(const std::string& missionId);
    void MissionFailed(const std::string& missionId, const std::string& failedCause);
    void AdBegin(const std::string& scene, const std::string& reason);
    // Apart from OnAdFinished, which the base class sends as ad_finished.
    void AdFinished(const std::string& result) { Report("观看广告结束", {{"结果", result}}); }
    void ShareBegin() { Report("点击分享"); }
    void ShareFinished(const std::string& result, const std::string& platform);
    void GameItemReceived(const std::string& item, int count, const std::string& reason);
    void GameItemUsed(const std::string& item, int count, const std::string& reason);
    void CharNamed(const std::string& name) { Report("玩家起名", {{"玩家名", name}}); }
    void CharRenamed(const std::string& name) { Report("玩家改名", {{"玩家新名字", name}}); }

private:
    /// A custom event, repeated in the log.
    void Report(const std::string& eventID, const EventArgsList& args = {});

    std::string m_appID;
    std::string m_channel;
    // The id given to SetAccount, or the device's in its place.
    std::string m_accountID;
    // Until SetAccount sets it, SetAccountName and OnLevelUp do nothing.
    bool m_hasAccount = false;
};

}  // namespace dralm
