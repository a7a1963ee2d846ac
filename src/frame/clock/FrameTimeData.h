// A fixed-step logic clock, counted at 60 and at 30 frames a second, for three kinds of timer that
// each run at a speed of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Enum.h"

namespace dralm {

DRALM_ENUM(ETimerUpdateType, UpdateIn30 = 0, UpdateIn60 = 1, NoNeedInPursue = 2,
           Update30NoPursue = 2);

/// Continuous time.
struct TimeInfo {
    int m_curFrame = 0;
    float m_curTime = 0;
    float m_deltaTime = 0;

    TimeInfo operator+(const TimeInfo& other) const {
        return {m_curFrame + other.m_curFrame, m_curTime + other.m_curTime, m_deltaTime};
    }
};

struct FrameInfo {
    int m_curLgcFrame = 0;  // 60 units a frame at normal speed
    int m_curFrame = 0;
    float m_curTime = 0;
    float m_deltaTime = 0;
};

/// One counter, with the steps that its last update took.
struct FrameUpdateData {
    int m_frameInfoCnt = 0;
    std::array<FrameInfo, 6> m_frameInfos;
    FrameInfo m_curFrameInfo;
    FrameInfo m_lastFrameInfo;
    float m_extraTime = 0;  // left over, below one step

    void Advance(int steps, int speed, int framesPerStep, float extraTime);
    void SetFrame(int frame);
    void CopyWithOffset(FrameUpdateData& target, int frames, float seconds) const;
};

struct TimerUpdateData {
    FrameUpdateData m60FrameData;
    FrameUpdateData m30FrameData;
    TimeInfo mTimeData;

    void SetFrame(int frame);
};

class FrameTimeData {
public:
    static constexpr float FrameTime = 0.016666668f;
    static constexpr int FrameRate = 60;
    static constexpr int MaxLogicFramePerSysUpdate = 3;
    static constexpr int MaxLogicFramePerSysUpdateInDP = 6;
    static constexpr float DpMaxAimFrameRate = 70;
    static constexpr float DpNormalPurseTime = 1;  // seconds in which to catch up with the peer

    void SysUpdate(float delta);
    /// Runs up to a sixth faster while it is behind a peer's clock.
    void SysUpdateForDP(float delta);
    /// Rounds down to a whole frame.
    void SetCurTime(float time);
    /// Back to zero, but for the timer that never catches up.
    void ResetWhenNextStage();
    /// 1 is the normal speed.
    void ChangeTimeSpeed(ETimerUpdateType type, float speed);
    void CloneOffset(FrameTimeData& other, int frames, float seconds) const;

    void DPFrameSync(std::uint32_t peerFrame, std::uint32_t peerFrameRate);
    /// Jumps to the peer's frame.
    void DPFrameSyncReEnter(std::uint32_t peerFrame, std::uint32_t peerFrameRate);

    int PhysicFrameCnt() const { return m_60FrameCnt; }
    int PhysicFrameRate() const;
    /// The clock's values, for a debug label.
    std::string DebugText() const;

    std::array<TimerUpdateData, 3> m_timerUpdateDatas;

private:
    void Step(float aimDelta, int mostSteps);
    void SetFrame(int frame);

    std::array<int, 3> m_frameSpeeds{FrameRate, FrameRate, FrameRate};
    float m_realPlayTime = 0;
    float m_aimTime = 0;
    float m_lastAimTime = -1;
    float m_logicTime = 0;
    int m_60FrameCnt = 0;
    int m_30FrameCnt = 0;

    std::uint32_t m_friendSyncFrame = 0;
    float m_friendSyncSysTime = 0;
    std::uint32_t m_friendSyncFrameRate = FrameRate;
    std::uint32_t m_friendCurFrame = 0;
    float m_dpAimFrameRate = 0;
};

}  // namespace dralm
