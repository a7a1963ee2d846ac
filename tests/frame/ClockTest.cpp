/*
 * Checks the clocks and timers against frames that the test runs itself. CommonTimer counts down
 * on its own, while TimersManager needs its component in the scene and finds timers by the Action
 * they call. FrameTimeData cuts elapsed time into logic steps, and TimeManager tells its followers
 * when play starts. Most tests count calls or collect values and then compare them with the time
 * that was run.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "frame/clock/TimeHelper.h"
#include "frame/clock/TimeManager.h"
#include "frame/clock/TimersManager.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

using testing::ElementsAre;
using ClockTest = EngineTest;

TEST_F(ClockTest, TheStampGainsItsOffsetAndRunsWhileTimersStandStill) {
    const int before = TimeHelper::GetTimeStamp();
    CommonTimeMgr::Instance()->Init(before);
    const auto timer = CommonTimer::Start(1, {}, false, {});
    Time::SetScale(0);
    RunSeconds(2.5);
    // The stamp ignores the time scale and counts whole seconds, so 2.5 adds 2. The timer of 1
    // second follows the scale and is still unfinished.
    EXPECT_EQ(TimeHelper::GetTimeStamp(), before + 28800 + 2);
    EXPECT_FALSE(timer->IsFinished());
}

TEST_F(ClockTest, ACountdownTicksAndCountsTheTimeInTheBackground) {
    std::vector<int> heard;
    const auto hear = [&](int seconds) { heard.push_back(seconds); };
    CommonTimer::Start(
        30.5f, hear, true, [&] { hear(-1); }, hear);
    CommonTimer::Start(1, {}, false, [&] { hear(-2); })->Stop();
    // Adds 1 so that this listener's value differs from the one the timer reports for the same
    // absence: 100.25 rounds to 100, and here gives 101.
    CommonTimeMgr::OnBackFromBackground().Add([&](float away) { hear(RoundToInt(away) + 1); });
    RunSeconds(2.2);
    engine->Pause();
    engine->Resume(100.25);
    RunFrames(2);
    // The absence is longer than what was left of 30.5, so the countdown goes straight to 0 and
    // its end call, -1. The stopped timer never adds -2.
    EXPECT_THAT(heard, ElementsAre(30, 30, 29, 100, 101, 0, -1));
}

TEST_F(ClockTest, DurationsPrint) {
    EXPECT_EQ(TimeHelper::TimeToString(3725), "01:02:05");
    EXPECT_EQ(TimeHelper::TimeToString(-4), "00:00:00");
    EXPECT_EQ(TimeHelper::TimeToShortString(59), "59");
    EXPECT_EQ(TimeHelper::TimeToShortString(61), "01:01");
    // The empty minutes are left out.
    EXPECT_EQ(TimeHelper::TimeToString_Chinese(3601), "1时1秒");
    // Hundredths are cut off, not rounded, or this would end in 26.
    EXPECT_EQ(TimeHelper::MillSecondTimeToShortString(3.256f), "03.25");
}

TEST_F(ClockTest, AnOwnedTimerMakesAllItsCallsAndEndsWithItsOwner) {
    AddScene("[{name: A, TimersManager: }, {name: B, TimersManager: }]");
    int finite = 0;
    int endless = 0;
    const Action countFinite = [&] { ++finite; };
    const Action countEndless = [&] { ++endless; };
    TimersManager::SetTimer(this, 5, countFinite);
    // The same Action identifies the timer, so the call due at second 5 is gone. The five short
    // intervals give five calls in all, none lost to the longer frames.
    TimersManager::SetTimer(this, 0.01f, 5, countFinite);  // replaces; shorter than a frame
    TimersManager::SetLoopableTimer(&Object("B"), 1, countEndless);
    RunSeconds(6.5);
    Destroy(&Object("B"));
    RunSeconds(2);
    EXPECT_EQ(finite, 5);
    // B's timer fires at seconds 1 to 6 and ends with B. Two managers in the scene must not make
    // it 12.
    EXPECT_EQ(endless, 6);
    EXPECT_EQ(TimersManager::RemainingTime(countEndless), -1);
}

TEST_F(ClockTest, APreparedTimerIsRegisteredItselfSoItsHolderCanPauseIt) {
    AddScene("[{name: Timers, TimersManager: }]");
    int calls = 0;
    const auto timer = std::make_shared<Timer>(1, 3, Action([&] { ++calls; }));
    TimersManager::SetTimer(this, timer);
    RunSeconds(1.5);
    EXPECT_EQ(timer->CurrentLoopsCount(), 1);
    timer->SetPaused(true);
    RunSeconds(3);
    EXPECT_EQ(calls, 1);
    // The registered timer is the very object held here, so pausing it through the pointer is
    // visible to a lookup by its Action.
    EXPECT_TRUE(TimersManager::IsTimerPaused(timer->Delegate()));
}

TEST_F(ClockTest, TimersFromContentAreRegisteredThemselvesAndReplaceNothing) {
    AddScene("[{name: Timers, TimersManager: }]");
    int calls = 0;
    const Action count = [&] { ++calls; };
    // Two timers share an Action on purpose, and the null entry and the one with interval 0 must
    // be skipped: after 1.5 seconds the two valid ones have made one call each.
    const std::vector timers{std::make_shared<Timer>(1, 2, count),
                             std::make_shared<Timer>(1, 2, count), std::shared_ptr<Timer>(),
                             std::make_shared<Timer>(0, 2, count)};
    TimersManager::AddTimers(this, timers);
    RunSeconds(1.5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(timers[0]->CurrentLoopsCount(), 1);
    // With two timers on one Action, the lookup gives the first. Pausing that one leaves the other
    // running, which makes the third call.
    EXPECT_EQ(TimersManager::GetTimerByName(count), timers[0]);
    timers[0]->SetPaused(true);
    RunSeconds(1);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(TimersManager::IsTimerPaused(count));
}

TEST_F(ClockTest, TheLogicClockCapsItsStepsAndCatchesUp) {
    FrameTimeData clock;
    clock.ChangeTimeSpeed(ETimerUpdateType::UpdateIn60, 2);
    clock.SysUpdate(0.105f);
    // 0.105 seconds hold six steps of 1/60, but one update runs at most three. The rest is kept,
    // and the next update catches up even with no new time.
    EXPECT_EQ(clock.PhysicFrameCnt(), 3);
    clock.SysUpdate(0);
    EXPECT_EQ(clock.PhysicFrameCnt(), 6);
    // Speed 2 turns the six steps into 12 frames.
    EXPECT_EQ(clock.m_timerUpdateDatas[1].m30FrameData.m_curFrameInfo.m_curFrame, 12);

    FrameTimeData synced;
    synced.SysUpdateForDP(0.105f);
    // This way of updating has no cap and runs all six steps at once.
    EXPECT_EQ(synced.PhysicFrameCnt(), 6);

    TimeManager manager;
    manager.Pause(EPauseType::Guide);
    manager.Play(EPauseType::Normal);
    // Each kind of pause is lifted by itself, so Play(Normal) does not end the pause made for
    // Guide.
    EXPECT_FALSE(manager.IsPlaying());
    manager.Play(EPauseType::Guide);
    EXPECT_TRUE(manager.IsPlaying());
}

TEST_F(ClockTest, AFollowerThatLeavesInTheMiddleOfARoundIsNotTold) {
    struct Follower : ITimingable {
        void SetCurTime(const FrameTimeData&) override {}
        void Play(const FrameTimeData&) override { onPlay(); }
        void Pause() override {}
        void TimerUpdateNew(const FrameTimeData&) override {}
        Action onPlay;
    };
    TimeManager manager;
    Follower first;
    Follower second;
    // The first follower is told first and removes the second while the round is still going. The
    // round must notice this, or it would call a follower that has left.
    first.onPlay = [&] { manager.UnRegisterTimingable(second); };
    second.onPlay = [] { ADD_FAILURE() << "told after leaving"; };
    manager.RegisterTimingable(first);
    manager.RegisterTimingable(second);
    manager.Play(EPauseType::Normal);
}

}  // namespace
}  // namespace dralm
