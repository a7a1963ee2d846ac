/*
 * Gives the game one set of calls for analytics and keeps the services behind it. The public
 * methods log or filter, then use Tell to pass the report to the adapters, which this object owns.
 * To add a service, derive from GameDataSDKBase and hand an instance to AddSDK; the callers stay
 * as they are.
 */
#pragma once

#include <memory>

#include "frame/root/Singleton.h"
#include "services/analytics/GameDataSDKBase.h"

namespace dralm {

/// Logs each analytics report and hands it to every adapter in turn. Reports about levels above 50
/// go no further than the log.
class GameDataManager final : public GlimtSingleton<GameDataManager> {
public:
    void Init();
    /// Starts the adapter and puts it last.
    void AddSDK(std::unique_ptr<GameDataSDKBase> sdk);

    void SetAccount(const std::string& accountID, const std::string& accountName,
                    const std::string& serverName, const std::string& loginPlatform);
    void OnLevelUp(int level);
    /// Does nothing without an id.
    void AddEvent(const std::string& eventID, const EventArgsList& eventArgs = {});

    void StartLevel(int levelID);
    void OnLevelCompleted(int levelID, int score);
    void MissionFailed(const std::string& missionId, const std::string& failedCause);
    void On1stRankInLevel(int level);
    void OnLastRankInLevel(int level);
    void OnMiddleRankInLevel(int level);
    void UseRoleInGame(int roleID);
    void UseVehicleInGame(int vehicleID);

    void Upgrade(const std::string& upgradeItem, const ObjItem& spendItem);
    void ReceivedReward(const std::string& reason, const ObjItem& reward);
    void UnlockItem(const std::string& unlockItemID);
    // Item gains and losses have empty bodies, so these calls leave no trace even in the log.
    void AddItemEvent(const std::string& /*itemName*/, int /*count*/) {}
    void ReductItemEvemt(const std::string& /*itemName*/, int /*count*/) {}
    void OpenShop();
    void GetMainHomeTimeReward(int rewardID);
    void GetWinGameReward(int rewardID);

    void AdBegin(const std::string& adScene, const std::string& reason, const std::string& sdkName);
    void AdFinished(const std::string& adScene, const std::string& sdkName);
    void AdFailed(const std::string& adScene, const std::string& reason,
                  const std::string& sdkName);
    void AdClick(const std::string& adScene, const std::string& sdkName);
    void OnRewardAdSuccess();
    void OnIntersitialAdSuccess();

private:
    void OnCreate() override;

    // Operation points to a GameDataSDKBase method, and the call through it is virtual. The values
    // are shared by the adapters and may be temporaries, such as the text of a level id, so an
    // adapter that keeps one must copy it.
    template <class Operation, class... Values>
    void Tell(Operation operation, const Values&... values) {
        for (const auto& sdk : m_sdks) {
            (*sdk.*operation)(values...);
        }
    }

    // In order of adding. No entry is null, since AddSDK uses the adapter before storing it.
    std::vector<std::unique_ptr<GameDataSDKBase>> m_sdks;
};

}  // namespace dralm
