#pragma once

#include "engine/core/Enum.h"

namespace dralm {

struct Storage_Time;

/// Morrow is the first start on another calendar day than that of the last exit.
DRALM_ENUM(EEnterGameType, FirstTime = 0, Morrow = 1, Today = 2);

/// When the player last left and came back, in stamps of the game clock.
class ObjTime {
public:
    /// Also decides what kind of start this is.
    void LoadData(const Storage_Time& storage);
    void BeforeSaveDataToStorage();
    void OnGameRunInForeground();

    EEnterGameType EnterGameType() const { return m_enterGameType; }
    void SetEnterGameType(EEnterGameType type) { m_enterGameType = type; }
    /// Seconds between the last exit and this start.
    int OfflineTimes() const { return m_offlineTimes; }
    void SetOfflineTimes(int seconds) { m_offlineTimes = seconds; }
    /// On how many different days the game was started.
    int TotalLoginDays() const { return m_totalLoginDays; }
    void SetTotalLoginDays(int days) { m_totalLoginDays = days; }

    int m_enterTimeStamp = 0;
    int m_exitTimeStamp = 0;

private:
    int SecondsAway() const;

    EEnterGameType m_enterGameType = EEnterGameType::Today;
    int m_offlineTimes = 0;
    int m_totalLoginDays = 0;
};

}  // namespace dralm
