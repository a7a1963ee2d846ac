#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/host/DesktopHost.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"

namespace dralm::playtest {

struct SessionOptions {
    std::uint64_t seed = 1;
    DeviceLanguage language = DeviceLanguage::English;
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    /// Without one, the run has a fresh folder that is thrown away after it.
    std::string dataFolder;
};

/// One run of the real game at 60 frames a second.
class Session : public Tracked {
public:
    static constexpr double FrameTime = 1.0 / 60;

    /// Without `launch`, the game is launched by `Launch`, for a caller that watches that too.
    explicit Session(const SessionOptions& options, bool launch = true);
    ~Session() override;

    Engine& GetEngine() { return *m_engine; }
    DesktopHost& GetHost() { return *m_host; }
    /// Opened, hidden, when it is first asked for.
    Window& GetWindow();
    /// Hands the run to a person, in a shown window, until that is closed.
    void Show();

    void Launch();
    /// Starts the game as its program does, and runs until the first screen is there.
    void Boot();
    /// Runs until no scene switch is under way.
    void FinishSwitch();
    /// Nothing is drawn in these frames.
    void RunFrame() { m_engine->RunFrame(FrameTime); }
    void RunSeconds(double seconds);
    /// Throws when the game has not come to `what` in that time.
    void RunUntil(const std::string& what, const Callback<bool()>& condition, double seconds = 30);
    void SaveScreenshot(const std::string& file);

    std::uint64_t Seed() const { return m_options.seed; }
    bool HasFailed() const { return m_failed; }
    /// Quits the game, which saves. The exit status: 1 when an error was logged, else 0.
    int Finish();

private:
    SessionOptions m_options;
    std::string m_temporaryFolder;
    bool m_failed = false;
    std::shared_ptr<DesktopHost> m_host;
    std::optional<Engine> m_engine;
    std::optional<Window> m_window;
};

}  // namespace dralm::playtest
