#pragma once

#include <string>
#include <vector>

#include "services/utilities/JsonObject.h"

namespace dralm {

class ObjItem;

/// One parameter of a custom event.
struct EventArgs {
    std::string m_evtKey;
    HostValue m_evtValue;

    /// Empty for an absent value.
    std::string ValueText() const;
    std::string ToString() const;
};

using EventArgsList = std::vector<EventArgs>;

/// Passes the game's reports to one analytics service. Most become custom events unless the adapter
/// knows better.
class GameDataSDKBase {
public:
    virtual ~GameDataSDKBase() = default;

    /// Called by the manager as it takes the adapter in.
    virtual void Init() = 0;
    virtual void CustomEvent(const std::string& eventID, const EventArgsList& args = {}) = 0;
    /// Leaves out parameters without a key.
    virtual JsonObject::Values GetEventArgsDictionary(const EventArgsList& args) const;

    virtual void SetAccount(const std::string& /*accountID*/, const std::string& /*accountName*/,
                            const std::string& /*serverName*/,
                            const std::string& /*loginPlatform*/) {}
    virtual void SetAccountName(const std::string& /*accountName*/) {}
    virtual void OnLevelUp(int level);

    virtual void OnAdBegin(const std::string& adScene, const std::string& reason,
                           const std::string& adSDKName);
    virtual void OnAdFinished(const std::string& adScene, const std::string& adSDKName);
    virtual void OnAdFailed(const std::string& adScene, const std::string& failedReason,
                            const std::string& adSDKName);
    virtual void OnAdClick(const std::string& adScene, const std::string& sdkName);
    virtual void OnRewardAdSuccess() { CustomEvent("adv_show_success"); }
    virtual void OnIntersitialAdSuccess() { CustomEvent("adi_show_success"); }

    virtual void OnUnlockItem(const std::string& itemID);
    virtual void OnUpgrade(const std::string& /*upgradeItem*/, const ObjItem& /*spendItem*/) {}
    virtual void OnRecieveReward(const ObjItem& /*reward*/, const std::string& /*reason*/) {}
    virtual void OpenShop() { CustomEvent("shop_open"); }
    virtual void GetMainHomeTimeReward(int /*rewardID*/) {
        CustomEvent("click_mainhome_reward_ad");
    }
    virtual void GetWinGameReward(int /*rewardID*/) { CustomEvent("click_win_game_reward_ad"); }

    virtual void OnLevelStart(const std::string& levelID);
    virtual void OnLevelCompleted(const std::string& levelID, int score);
    virtual void On1stRankInLevel(int /*level*/) {}
    virtual void OnLastRankInLevel(int /*level*/) {}
    virtual void OnMiddleRankInLevel(int /*level*/) {}
    virtual void OnStartGameWithRole(int roleID);
    virtual void OnStartGameWithVehicle(int vehicleID);
};

/// The publisher starts this service itself, and the game reports nothing to it.
class DesignStatsSDK final : public GameDataSDKBase {
public:
    void Init() override {}
    void CustomEvent(const std::string& /*eventID*/, const EventArgsList& /*args*/) override {}
};

/// Likewise.
class AttributionSDK final : public GameDataSDKBase {
public:
    void Init() override {}
    void CustomEvent(const std::string& /*eventID*/, const EventArgsList& /*args*/) override {}
};

}  // namespace dralm
