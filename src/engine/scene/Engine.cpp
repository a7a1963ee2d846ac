/*
 * Drives a run from the time its owner passes in. RunFrame first moves the shared clocks, then
 * walks scene loading, hooks, routines and phase events in a fixed order, with objects queued for
 * destruction going last. Physics runs inside that order, in as many fixed steps as the game time
 * gathered so far allows. Pause, Resume and Quit each act once per change of their flag.
 */
#include "engine/scene/Engine.h"

#include <array>
#include <filesystem>

#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/PhysicsClock.h"
#include "engine/scene/World.h"

namespace dralm {

Engine::Engine(const EngineOptions& options) : m_world(std::make_unique<World>()) {
    detail::EndRun();  // whatever was used before this run
    App::SetEnvironment(options.environment);
    // Reset before the wall clock is set, because this assignment overwrites every clock field.
    Time::Clocks() = {};
    Time::Clocks().wallClockAtStart = options.wallClock;
    Random() = RandomSource(options.seed);
    std::error_code ignored;  // each writer reports its own failure
    std::filesystem::create_directories(options.environment.dataFolder, ignored);
}

Engine::~Engine() {
    Quit();
    // The scenes go while PerRun state still exists, so that components being destroyed can still
    // reach services kept there.
    m_world->TearDown();
    Preferences::Save();
    detail::EndRun();
}

Event<>& Engine::At(Phase phase) {
    // Draw has to stay the last phase, since its value gives the array its size.
    static PerRun<std::array<Event<>, static_cast<int>(Phase::Draw) + 1>> phases;
    return (*phases)[static_cast<int>(phase)];
}

Event<bool>& Engine::PauseChanged() {
    static PerRun<Event<bool>> event;
    return *event;
}

void Engine::RunFrame(double realSeconds) {
    Time::State& clocks = Time::Clocks();
    ++clocks.frameCount;
    clocks.real += realSeconds;
    // With a scale of 0.5, a frame of 0.25 real seconds adds 0.25 to real, is cut to an unscaled
    // delta of 0.1 and moves game time by 0.05.
    clocks.unscaledDelta = std::min(static_cast<float>(realSeconds), LongestFrame);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.now += clocks.delta;

    m_world->AdvanceSceneOperations();
    m_world->RunFirstRuns();
    for (const Phase phase : {Phase::Input, Phase::Messages, Phase::Pointer}) {
        At(phase).Raise();
    }
    RunPhysicsSteps();
    m_world->RunFrameHooks();
    m_world->Routines().ResumeFrame();
    for (const Phase phase : {Phase::Navigation, Phase::Tweens, Phase::Animation}) {
        At(phase).Raise();
    }
    m_world->RunLateHooks();
    m_world->RunFirstRuns();
    for (const Phase phase :
         {Phase::Cameras, Phase::Effects, Phase::Layout, Phase::Audio, Phase::Draw}) {
        At(phase).Raise();
    }
    m_world->Routines().ResumeEndOfFrame();
    m_world->DestroyQueued();
}

void Engine::RunPhysicsSteps() {
    Time::State& clocks = Time::Clocks();
    const float step = PhysicsClock::Step();
    // Hooks, listeners and routines that read the delta during a step get the step's length; the
    // frame's own delta is put back after the loop. The step is read once, so a change made by a
    // hook counts from the next frame.
    const float frameDelta = std::exchange(clocks.delta, step);
    m_unsimulatedSeconds += frameDelta;
    // What is left over carries into the next frame: with a step of 0.02, 0.055 gathered seconds
    // give two steps and leave 0.015.
    for (; m_unsimulatedSeconds >= step; m_unsimulatedSeconds -= step) {
        m_world->RunPhysicsHooks();
        At(Phase::Simulation).Raise();
        m_world->Routines().ResumePhysicsStep();
    }
    clocks.delta = frameDelta;
}

void Engine::Pause() {
    if (std::exchange(m_paused, true)) {
        return;
    }
    m_world->ReportFocus(false);
    m_world->ReportPause(true);
    PauseChanged().Raise(true);
    Preferences::Save();
}

void Engine::Resume(double secondsAway) {
    if (!std::exchange(m_paused, false)) {
        return;
    }
    // Only real time takes in the absence, so waits in real seconds may be due at once while waits
    // in game time are not shortened.
    Time::Clocks().real += secondsAway;
    PauseChanged().Raise(false);
    m_world->ReportPause(false);
    m_world->ReportFocus(true);
}

void Engine::Abandon() {
    // With the flag set, a later Quit, including the destructor's, no longer reports to the
    // components.
    m_quit = true;
    App::Quit();
}

void Engine::Quit() {
    if (!std::exchange(m_quit, true)) {
        m_world->ReportQuit();
        Preferences::Save();
    }
}

}  // namespace dralm
