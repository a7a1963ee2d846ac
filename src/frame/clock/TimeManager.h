#pragma once

#include <set>

#include "frame/clock/FrameTimeData.h"
#include "frame/root/GameSystem.h"

namespace dralm {

DRALM_ENUM(ETimeDriveType, Frame60 = 0, Frame30 = 1, Time = 2);
DRALM_ENUM(EPauseType, None = 0, Normal = 1, Guide = 2, PreGame = 3);

/// Something that follows the logic clock. It unregisters itself before it goes.
class ITimingable {
public:
    virtual ~ITimingable() = default;

    virtual void SetCurTime(const FrameTimeData& clock) = 0;
    virtual void Play(const FrameTimeData& clock) = 0;
    virtual void Pause() = 0;
    virtual void TimerUpdateNew(const FrameTimeData& clock) = 0;
};

/// Fronts the fixed-step logic clock. No state of the game holds it, so its clock stands still.
class TimeManager : public GameSystem {
public:
    static constexpr float StandardFrameTime = FrameTimeData::FrameTime;
    static constexpr int StandardFrameRate = FrameTimeData::FrameRate;
    static constexpr int NormalFrameSpeed = 60;

    bool SysEnter() override;
    void SysLeave() override { Pause(EPauseType::Normal); }

    void SetCurTime(float time);
    /// Drops one reason to pause; play goes on when none is left.
    void Play(EPauseType reason);
    void Pause(EPauseType reason);
    bool IsPlaying() const { return m_isPlaying; }

    void RegisterTimingable(ITimingable& follower);
    void UnRegisterTimingable(ITimingable& follower) { std::erase(m_timingableList, &follower); }

    // A timer that does not exist reads as 0.
    float GetDeltaTime(ETimerUpdateType timer, ETimeDriveType drive = ETimeDriveType::Time) const;
    float GetCurTime(ETimerUpdateType timer, ETimeDriveType drive = ETimeDriveType::Time) const;
    /// Throws for continuous time.
    int GetCurFrame(ETimerUpdateType timer, ETimeDriveType drive = ETimeDriveType::Frame60) const;

    static float GetTimeFromFrame(int frame) {
        return static_cast<float>(frame) * StandardFrameTime;
    }
    static int GetFrameFromTime(float time) { return FloorToInt(time * StandardFrameRate); }

    int DPSyncFrame() const { return m_frameTimeData.PhysicFrameCnt(); }
    int DPSyncFrameRate() const { return m_frameTimeData.PhysicFrameRate(); }
    void DPFrameSync(std::uint32_t frame, std::uint32_t rate) {
        m_frameTimeData.DPFrameSync(frame, rate);
    }
    void DPFrameSyncReEnter(std::uint32_t frame, std::uint32_t rate) {
        m_frameTimeData.DPFrameSyncReEnter(frame, rate);
    }
    void ResetWhenNextStage() { m_frameTimeData.ResetWhenNextStage(); }

    FrameTimeData m_frameTimeData;

private:
    TimeInfo Read(ETimerUpdateType timer, ETimeDriveType drive) const;

    std::vector<ITimingable*> m_timingableList;
    bool m_isPlaying = false;
    std::set<EPauseType> m_dicPauseType;
};

}  // namespace dralm
