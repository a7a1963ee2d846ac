/*
 * Turns uneven frame times into fixed logic steps at 60 and 30 a second. Both update methods add
 * to the real play time and hand Step a delta, which moves an aim time; Step lets the logic time
 * follow it within a step limit and then advances each timer kind at its own speed. The two step
 * counters ignore those speeds. The peer variant first estimates the peer's present frame and
 * stretches the delta when this clock is behind.
 */
#include "frame/clock/FrameTimeData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "frame/log/Debugger.h"

namespace dralm {
namespace {

constexpr float FrameTime = FrameTimeData::FrameTime;
constexpr int FrameRate = FrameTimeData::FrameRate;

float TimeOf(int frame) {
    return static_cast<float>(frame) * FrameTime;
}

}  // namespace

// At speed 60 a step of the 60 count adds 60 units, which is one frame and 1/60 s; a step of the
// 30 count adds 120 units, two frames. At speed 30 the 60 count's m_curFrame moves on every second
// step. There may be at most six steps, the size of m_frameInfos, or at() throws.
void FrameUpdateData::Advance(int steps, int speed, int framesPerStep, float extraTime) {
    m_lastFrameInfo = m_curFrameInfo;
    m_frameInfoCnt = steps;
    const double units = static_cast<double>(speed) * framesPerStep;
    for (int i = 0; i < steps; ++i) {
        m_curFrameInfo.m_curLgcFrame = TruncateToInt(m_curFrameInfo.m_curLgcFrame + units);
        m_curFrameInfo.m_curFrame = m_curFrameInfo.m_curLgcFrame / FrameRate;
        m_curFrameInfo.m_deltaTime = static_cast<float>(units) / (FrameRate * FrameRate);
        m_curFrameInfo.m_curTime += m_curFrameInfo.m_deltaTime;
        m_frameInfos.at(i) = m_curFrameInfo;
    }
    m_extraTime = extraTime;
}

// Computed in double, because the product with 60 could overflow an int before the conversion.
void FrameUpdateData::SetFrame(int frame) {
    m_curFrameInfo = {TruncateToInt(static_cast<double>(frame) * FrameRate), frame, TimeOf(frame),
                      0};
    m_lastFrameInfo = m_curFrameInfo;
    m_frameInfoCnt = 0;
    m_extraTime = 0;
}

void FrameUpdateData::CopyWithOffset(FrameUpdateData& target, int frames, float seconds) const {
    const auto copy = [&](const FrameInfo& from, FrameInfo& to) {
        // The target keeps its own m_curLgcFrame; only frame and time are shifted.
        to = {to.m_curLgcFrame, from.m_curFrame + frames, from.m_curTime + seconds,
              from.m_deltaTime};
    };
    for (int i = 0; i < m_frameInfoCnt; ++i) {
        copy(m_frameInfos[i], target.m_frameInfos[i]);
    }
    copy(m_curFrameInfo, target.m_curFrameInfo);
    copy(m_lastFrameInfo, target.m_lastFrameInfo);
    target.m_frameInfoCnt = m_frameInfoCnt;
    target.m_extraTime = m_extraTime;
}

// Both counters take the same number, since the 30 count also keeps m_curFrame in sixtieths.
void TimerUpdateData::SetFrame(int frame) {
    m60FrameData.SetFrame(frame);
    m30FrameData.SetFrame(frame);
    mTimeData = {frame, TimeOf(frame), 0};
}

void FrameTimeData::SysUpdate(float delta) {
    m_realPlayTime += delta;
    Step(delta, MaxLogicFramePerSysUpdate);
}

// The peer's frame is carried forward from the last sync: frame 600 at 60 a second, synced 0.5 s
// ago, is now 630. With this clock at 625 the aim is 60 + 5 = 65 frames a second; at 615 it would
// be 75 and is held to 70. A clock that is ahead runs at 60 and is not slowed.
void FrameTimeData::SysUpdateForDP(float delta) {
    m_realPlayTime += delta;
    const auto peerRate = static_cast<float>(m_friendSyncFrameRate);
    const double peerFrame =
        (m_realPlayTime - m_friendSyncSysTime) * peerRate + double(m_friendSyncFrame);
    m_friendCurFrame = std::max(TruncateToInt(peerFrame), 0);
    // Subtracted as floats, because the peer's frame is unsigned and would wrap when this clock is
    // ahead.
    const float behind = static_cast<float>(m_friendCurFrame) - static_cast<float>(m_60FrameCnt);
    m_dpAimFrameRate = behind > 0 ? std::clamp<float>(peerRate + behind / DpNormalPurseTime,
                                                      FrameRate, DpMaxAimFrameRate)
                                  : FrameRate;
    Step(delta * m_dpAimFrameRate / FrameRate, MaxLogicFramePerSysUpdateInDP);
}

void FrameTimeData::Step(float aimDelta, int mostSteps) {
    // The aim moves on only once the logic has caught up with the aim before it.
    if (m_lastAimTime <= m_logicTime) {
        m_lastAimTime = m_aimTime;
        m_aimTime += aimDelta;
    }
    const int due = TruncateToInt(std::trunc(m_aimTime / FrameTime) - double(m_60FrameCnt));
    const bool capped = due > mostSteps;
    const int steps60 = std::clamp(due, 0, mostSteps);
    // When capped, the logic time moves by exactly the steps run and nothing is left over.
    // Otherwise it goes all the way to the aim, including the part below one step. After a delta
    // of 0.11 s with a limit of three, six steps are due, three run and the logic time is 0.05.
    const float timeStep = capped ? TimeOf(mostSteps) : m_aimTime - m_logicTime;
    const float extra60 = capped ? 0 : std::fmod(m_aimTime, FrameTime);
    m_logicTime = capped ? m_logicTime + timeStep : m_aimTime;

    // Taken from the logic time, so the 30 count is held back by the cap as well. A logic time of
    // 0.11 gives frame 3 and 0.01 s left over.
    const int frame30 = TruncateToInt(m_logicTime * 30);
    const int steps30 = std::clamp(frame30 - m_30FrameCnt, 0, MaxLogicFramePerSysUpdateInDP);
    const float extra30 = m_logicTime - 2 * TimeOf(frame30);

    for (std::size_t type = 0; type < m_timerUpdateDatas.size(); ++type) {
        TimerUpdateData& timer = m_timerUpdateDatas[type];
        const int speed = m_frameSpeeds[type];
        timer.m60FrameData.Advance(steps60, speed, 1, extra60);
        timer.m30FrameData.Advance(steps30, speed, 2, extra30);
        TimeInfo& time = timer.mTimeData;
        time.m_deltaTime = timeStep * static_cast<float>(speed) / FrameRate;
        time.m_curTime += time.m_deltaTime;
        time.m_curFrame = TruncateToInt(time.m_curTime / FrameTime);
    }
    m_60FrameCnt += steps60;
    m_30FrameCnt += steps30;
}

void FrameTimeData::SetCurTime(float time) {
    SetFrame(FloorToInt(time * FrameRate));
}

void FrameTimeData::SetFrame(int frame) {
    for (TimerUpdateData& timer : m_timerUpdateDatas) {
        timer.SetFrame(frame);
    }
    m_60FrameCnt = frame;
    m_30FrameCnt = frame / 2;
    // All the times move together, so the next Step sees no backlog and lets the aim move on.
    m_realPlayTime = m_aimTime = m_lastAimTime = m_logicTime = TimeOf(frame);
}

void FrameTimeData::ResetWhenNextStage() {
    // The copy is taken first, since SetFrame resets every timer, including this one.
    const TimerUpdateData kept = m_timerUpdateDatas.back();
    SetFrame(0);
    m_timerUpdateDatas.back() = kept;
    m_lastAimTime = -1;
}

// Speeds are held in whole sixtieths: 0.5 becomes 30, and 1.01 is cut to 60.
void FrameTimeData::ChangeTimeSpeed(ETimerUpdateType type, float speed) {
    m_frameSpeeds.at(static_cast<std::size_t>(type)) = TruncateToInt(speed * FrameRate);
}

void FrameTimeData::CloneOffset(FrameTimeData& other, int frames, float seconds) const {
    for (std::size_t type = 0; type < m_timerUpdateDatas.size(); ++type) {
        const TimerUpdateData& from = m_timerUpdateDatas[type];
        TimerUpdateData& to = other.m_timerUpdateDatas[type];
        from.m60FrameData.CopyWithOffset(to.m60FrameData, frames, seconds);
        from.m30FrameData.CopyWithOffset(to.m30FrameData, frames, seconds);
        // The sum keeps the left side's delta, so the 0 in the offset does not reach the target.
        to.mTimeData = from.mTimeData + TimeInfo{frames, seconds, 0};
    }
    other.m_60FrameCnt = m_60FrameCnt;
    other.m_30FrameCnt = m_30FrameCnt;
}

void FrameTimeData::DPFrameSync(std::uint32_t peerFrame, std::uint32_t peerFrameRate) {
    m_friendSyncFrame = peerFrame;
    m_friendSyncFrameRate = peerFrameRate;
    m_friendSyncSysTime = m_realPlayTime;
}

// The jump comes first because it resets the real play time, which DPFrameSync records as the
// moment of the sync.
void FrameTimeData::DPFrameSyncReEnter(std::uint32_t peerFrame, std::uint32_t peerFrameRate) {
    SetFrame(TruncateToInt(peerFrame));
    DPFrameSync(peerFrame, peerFrameRate);
    Debugger::Log("DPFrameSyncReEnter: {0} {1}", peerFrame, peerFrameRate);
}

// An average over the clock's whole time, not the current rate; 0 until time has passed.
int FrameTimeData::PhysicFrameRate() const {
    return m_realPlayTime > 0 ? TruncateToInt(static_cast<float>(m_60FrameCnt) / m_realPlayTime)
                              : 0;
}

std::string FrameTimeData::DebugText() const {
    return Format("real {0:F2} s, logic {1:F2} s, frame {2}, peer {3}, aim {4} fps", m_realPlayTime,
                  m_logicTime, m_60FrameCnt, m_friendCurFrame, m_dpAimFrameRate);
}

}  // namespace dralm
