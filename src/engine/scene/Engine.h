#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/platform/App.h"

namespace dralm {

class World;

/// The places in a frame where the engine's other folders do their work, in the order of a frame.
DRALM_ENUM(Phase,
           Input,       // posted input becomes this frame's state
           Messages,    // from the host; finished background work
           Pointer,     // the canvas hands out presses, drags and clicks
           Simulation,  // once a physics step, between its hooks and its routines
           Navigation,  // after frame hooks and routines
           Tweens, Animation,
           Cameras,  // after late hooks
           Effects, Layout, Audio,
           Draw);  // only reads; nothing listens in a run without a picture

struct EngineOptions {
    Environment environment;
    std::uint64_t seed = 0;
    /// When set, the wall clock starts here and moves only with the frames.
    std::optional<DateTime> wallClock;
};

/// One run of a game. It needs no window: whoever owns it says how much time each frame takes.
class Engine {
public:
    /// A frame never takes more game time than this, however long it really was.
    static constexpr float LongestFrame = 0.1f;

    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    /// Quits if that was not done, destroys the scenes and then all PerRun state.
    ~Engine();

    /// A service such as the physics world lives in a PerRun and joins its phase when it is made.
    static Event<>& At(Phase phase);

    void RunFrame(double realSeconds);

    /// The app goes to the background. No frames run until Resume.
    void Pause();
    void Resume(double secondsAway);
    bool IsPaused() const { return m_paused; }
    /// Raised with true on Pause and with false on Resume.
    static Event<bool>& PauseChanged();

    /// Tells the components, once, that the app is closing.
    void Quit();
    /// Ends the run after this frame without telling the components, so that nothing is saved.
    void Abandon();

private:
    void RunPhysicsSteps();

    std::unique_ptr<World> m_world;
    double m_unsimulatedSeconds = 0;
    bool m_paused = false;
    bool m_quit = false;
};

}  // namespace dralm
