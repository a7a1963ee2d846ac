/*
 * Passes time, play and pause of one logic clock on to a list of registered followers. Pauses are
 * kept as a set of reasons, and play resumes only when the set is empty. The getters all go
 * through Read, which brings continuous and frame-based data into one shape.
 */
#include "frame/clock/TimeManager.h"

#include "frame/root/GameRoot.h"

namespace dralm {
namespace {

/// Skips a follower that an earlier one has taken off the list, since it may be gone.
template <class Tell> void TellEach(const std::vector<ITimingable*>& followers, Tell tell) {
    // The loop runs over a copy, because a follower may register or unregister from inside its
    // callback, which would invalidate iterators into the live list.
    for (ITimingable* follower : std::vector(followers)) {
        if (std::ranges::count(followers, follower) > 0) {
            tell(*follower);
        }
    }
}

}  // namespace

DRALM_COMPONENT(TimeManager);

bool TimeManager::SysEnter() {
    // The clock is replaced first, so that the followers told by SetCurTime see fresh data.
    m_frameTimeData = {};
    SetCurTime(0);
    if (GameRoot::ConfigType() == EGameRootCfgType::Game) {
        Play(EPauseType::Normal);
    }
    return false;
}

void TimeManager::SetCurTime(float time) {
    m_frameTimeData.SetCurTime(time);
    TellEach(m_timingableList,
             [&](ITimingable& follower) { follower.SetCurTime(m_frameTimeData); });
}

void TimeManager::Play(EPauseType reason) {
    m_dicPauseType.erase(reason);
    // A reason counts once however often it was given. After pauses for Normal and Guide,
    // Play(Normal) changes nothing for the followers, and Play(Guide) then starts them.
    if (!m_dicPauseType.empty()) {
        return;
    }
    m_isPlaying = true;
    TellEach(m_timingableList, [&](ITimingable& follower) { follower.Play(m_frameTimeData); });
}

void TimeManager::Pause(EPauseType reason) {
    m_isPlaying = false;
    // Followers are told on every call, even when the clock is already paused.
    TellEach(m_timingableList, [&](ITimingable& follower) { follower.Pause(); });
    m_dicPauseType.insert(reason);
}

void TimeManager::RegisterTimingable(ITimingable& follower) {
    if (std::ranges::find(m_timingableList, &follower) != m_timingableList.end()) {
        return;
    }
    m_timingableList.push_back(&follower);
    // A late follower is brought to the current time before it is told to play, the state that
    // earlier ones already have.
    follower.SetCurTime(m_frameTimeData);
    if (m_isPlaying) {
        follower.Play(m_frameTimeData);
    }
}

float TimeManager::GetDeltaTime(ETimerUpdateType timer, ETimeDriveType drive) const {
    return Read(timer, drive).m_deltaTime;
}

float TimeManager::GetCurTime(ETimerUpdateType timer, ETimeDriveType drive) const {
    return Read(timer, drive).m_curTime;
}

int TimeManager::GetCurFrame(ETimerUpdateType timer, ETimeDriveType drive) const {
    if (drive == ETimeDriveType::Time) {
        throw std::invalid_argument("continuous time has no frame number");
    }
    return Read(timer, drive).m_curFrame;
}

TimeInfo TimeManager::Read(ETimerUpdateType timer, ETimeDriveType drive) const {
    const auto index = static_cast<std::size_t>(timer);
    // A negative enum value becomes huge in the cast, so this one test covers both ends of the
    // range.
    if (index >= m_frameTimeData.m_timerUpdateDatas.size()) {
        return {};
    }
    const TimerUpdateData& data = m_frameTimeData.m_timerUpdateDatas[index];
    if (drive == ETimeDriveType::Time) {
        return data.mTimeData;
    }
    const FrameInfo& frame =
        (drive == ETimeDriveType::Frame30 ? data.m30FrameData : data.m60FrameData).m_curFrameInfo;
    return {frame.m_curFrame, frame.m_curTime, frame.m_deltaTime};
}

}  // namespace dralm
