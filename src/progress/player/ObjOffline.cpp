/*
 * Pays gold for the time away, in stages that each have their own coefficient, and climbs the
 * table row that sets the rate. LoadData picks the row and must come before
 * CalculateOfflineReward, which does nothing without one. The computed reward is held until
 * ReceiveOfflineReward hands it to the player, and no new one is computed in the meantime.
 */
#include "progress/player/ObjOffline.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Math.h"
#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"
#include "progress/player/ObjPlayer.h"
#include "progress/player/RequireChain.h"
#include "progress/save/SaveRecords.h"
#include "tables/ExcelConstantHelper.h"
#include "tables/records/UpgradeTables.h"

namespace dralm {
namespace {

using enum EExcelConstantID;

/// A stretch of the time away with a rate of its own. It begins where the one before ends.
struct Stage {
    EExcelConstantID endMinute;
    EExcelConstantID coefficient;
    const char* logFormat;
};

// Listed in order of time, the first stage starting at minute 0. The configured ends must not
// decrease: an end below its stage's start would give negative minutes and lower the total.
constexpr std::array<Stage, 3> Stages{{
    {GAME_OFFLINE_STAGE2_TIME, GAME_OFFLINE_STAGE1_COEFFICIENT,
     "[pruv] 第一阶段离线收益，收益系数：{0}  阶段最大时间：{1}"},
    {GAME_OFFLINE_STAGE3_TIME, GAME_OFFLINE_STAGE2_COEFFICIENT,
     "[pruv] 第二阶段离线收益，收益系数：{0}  阶段最大时间：{1}"},
    {GAME_OFFLINE_MAX_TIME, GAME_OFFLINE_STAGE3_COEFFICIENT,
     "[pruv] 第三阶段离线收益，收益系数：{0}  阶段最大时间：{1}"},
}};

}  // namespace

void ObjOffline::LoadData(const Storage_Offline& storage) {
    m_offlineExcelData = DICT_OFFLINE::Para().Find(storage.m_offlineID);
    // A saved id that the table does not have falls back to the row that follows 0, the start of
    // the chain.
    if (!m_offlineExcelData) {
        m_offlineExcelData = FindRowAfter(DICT_OFFLINE::Para(), 0);
    }
    UpdateOfflineData();
}

void ObjOffline::CalculateOfflineReward(float offlineTime) {
    if (m_offlineReward || offlineTime == 0 || !m_offlineExcelData) {
        return;
    }
    // Only whole minutes count, so 119 seconds are 1 minute. The stage 1 time is just a threshold:
    // once it is reached, the minutes before it are paid too.
    const int minutes = TruncateToInt(offlineTime / 60);
    if (minutes < ExcelConstantHelper::GetIntData(GAME_OFFLINE_STAGE1_TIME)) {
        return;
    }

    double total = 0;
    int start = 0;
    for (const Stage& stage : Stages) {
        if (minutes < start) {
            break;
        }
        const int end = ExcelConstantHelper::GetIntData(stage.endMinute);
        const float coefficient = ExcelConstantHelper::GetFloatData(stage.coefficient);
        Debugger::Log(stage.logFormat, coefficient, end);
        // With ends at 60 and 120, coefficients 1 and 0.5, and level 2, 90 minutes earn 2 * 60 * 1
        // + 2 * 30 * 0.5 = 150. Minutes beyond the last end earn nothing.
        total += CalculateStageReward(minutes, start, end, coefficient);
        start = end;
    }

    if (total > 0) {
        // Stored before the event is raised, so that whoever handles it can read the amount from
        // RewardCount().
        m_offlineReward.emplace(EItemId::Gold, total);
        Debugger::Log("[pruv] 离线收益总时长：{0}分钟  奖励：{1}", minutes, total);
        RaiseEvent(EEventType::OfflineReward_Show);
    }
}

void ObjOffline::ReceiveOfflineReward(int multiple) {
    if (m_offlineReward) {
        Player().AddItem(EItemId::Gold, m_offlineReward->Count() * multiple);
        // Clearing the reward prevents a second payment and lets the next absence be counted.
        m_offlineReward.reset();
    }
}

int ObjOffline::LevelID() const {
    return m_offlineExcelData ? m_offlineExcelData->ID : 0;
}

double ObjOffline::UpgradePrice() const {
    return m_nextOfflineExcelData ? GoldPrice(m_nextOfflineExcelData->UNLOCK_NEED_GOLD) : 0;
}

int ObjOffline::CurLevel() const {
    return m_offlineExcelData ? m_offlineExcelData->LEVEL : 0;
}

void ObjOffline::Upgrade() {
    if (CanUpgrade()) {
        m_offlineExcelData = m_nextOfflineExcelData;
        // Without this the next row would stay the one just taken, and the chain would never
        // advance. A reward that is already waiting keeps the amount computed at the old level.
        UpdateOfflineData();
    }
}

float ObjOffline::CurValue() const {
    if (!m_offlineExcelData) {
        return 0;
    }
    const std::optional<double> perMinute = ParseGold(m_offlineExcelData->GOLD_PRE_MINUTE);
    if (!perMinute) {
        Debugger::LogError("[pruv] ObjOffline: the gold a minute \"{0}\" of row {1} is not a plain "
                           "decimal number, so it earns nothing",
                           m_offlineExcelData->GOLD_PRE_MINUTE, LevelID());
        return 0;
    }
    // Converting a double beyond the range of float is undefined in C++, so such values become
    // infinity explicitly.
    return *perMinute > std::numeric_limits<float>::max() ? std::numeric_limits<float>::infinity()
                                                          : static_cast<float>(*perMinute);
}

void ObjOffline::UpdateOfflineData() {
    m_nextOfflineExcelData =
        m_offlineExcelData ? FindRowAfter(DICT_OFFLINE::Para(), LevelID()) : nullptr;
}

double ObjOffline::CalculateStageReward(int totalMinutes, int stageMinuteMin, int stageMinuteMax,
                                        float coefficient) const {
    if (totalMinutes < stageMinuteMin) {
        return 0;
    }
    // The 64-bit type also carries into the product with the level below, which could overflow an
    // int.
    const std::int64_t minutes =
        std::int64_t{std::min(stageMinuteMax, totalMinutes)} - stageMinuteMin;
    const double reward = static_cast<float>(CurLevel() * minutes) * coefficient;
    Debugger::LogDebug("[pruv] 阶段离线时长：{0}分钟  收益系数：{1}  收益:{2}  ", minutes,
                       coefficient, reward);
    return reward;
}

}  // namespace dralm
