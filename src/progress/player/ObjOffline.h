#pragma once

#include <optional>

#include "progress/items/ObjItem.h"
#include "progress/player/IObjUpgrade.h"

namespace dralm {

struct OFFLINE_DATA;
struct Storage_Offline;

/// Turns time away from the game into gold, which waits until the player collects it.
class ObjOffline final : public IObjUpgrade {
public:
    void LoadData(const Storage_Offline& storage);
    void OnEnterGame(int offlineTime) { CalculateOfflineReward(static_cast<float>(offlineTime)); }

    /// Takes seconds. Does nothing while a reward waits; raises OfflineReward_Show for a new one.
    void CalculateOfflineReward(float offlineTime);
    void ReceiveOfflineReward(int multiple);
    bool HasReward() const { return m_offlineReward.has_value(); }
    double RewardCount() const { return m_offlineReward ? m_offlineReward->Count() : 0; }

    int LevelID() const override;
    double UpgradePrice() const override;
    /// Also the gold that a minute earns before its stage's coefficient.
    int CurLevel() const override;
    bool CanUpgrade() const override { return m_nextOfflineExcelData != nullptr; }
    void Upgrade() override;
    float CurValue() const;
    /// Looks up the row that follows the current one.
    void UpdateOfflineData();

    const OFFLINE_DATA* m_offlineExcelData = nullptr;
    const OFFLINE_DATA* m_nextOfflineExcelData = nullptr;
    std::optional<ObjItem> m_offlineReward;

private:
    double CalculateStageReward(int totalMinutes, int stageMinuteMin, int stageMinuteMax,
                                float coefficient) const;
};

}  // namespace dralm
