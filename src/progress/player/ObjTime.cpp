/*
 * Compares the saved exit stamp with the present time to tell the kind of start, the seconds away
 * and the count of login days. BeforeSaveDataToStorage renews the exit stamp, so it has to run
 * before the state is written.
 */
#include "progress/player/ObjTime.h"

#include <algorithm>

#include "frame/clock/TimeHelper.h"
#include "frame/log/Debugger.h"
#include "progress/player/Saturating.h"
#include "progress/save/SaveRecords.h"

namespace dralm {

void ObjTime::LoadData(const Storage_Time& storage) {
    m_enterTimeStamp = TimeHelper::GetTimeStamp();
    m_exitTimeStamp = storage.m_exitTimeStamp;
    m_totalLoginDays = storage.m_totalLoginDays;
    const DateTime exit = TimeHelper::GetDateTime(m_exitTimeStamp);
    const DateTime enter = TimeHelper::GetDateTime(m_enterTimeStamp);

    if (m_enterTimeStamp == 0 || m_exitTimeStamp == 0) {
        m_enterGameType = EEnterGameType::FirstTime;
        m_offlineTimes = 0;
        m_totalLoginDays = 1;
    } else {
        m_offlineTimes = SecondsAway();
        // Any difference counts, even a clock set back to an earlier day. On the same day the type
        // keeps its initial Today.
        if (exit.Date() != enter.Date()) {
            m_enterGameType = EEnterGameType::Morrow;
            m_totalLoginDays = SaturatedSum(m_totalLoginDays, 1);
        }
    }
    Debugger::Log("[vrom]进入游戏,时间:{0}->{1},离线时长:{2}秒", exit.ToString(), enter.ToString(),
                  m_offlineTimes);
}

void ObjTime::BeforeSaveDataToStorage() {
    m_exitTimeStamp = TimeHelper::GetTimeStamp();
}

void ObjTime::OnGameRunInForeground() {
    m_offlineTimes = SecondsAway();
}

int ObjTime::SecondsAway() const {
    // A clock set back gives 0: entering at 200 after leaving at 500 is -300, raised to 0.
    return std::max(0, SaturatedDifference(m_enterTimeStamp, m_exitTimeStamp));
}

}  // namespace dralm
