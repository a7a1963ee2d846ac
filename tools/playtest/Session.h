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
};

/// One run of the real game at 60 frames a second, on a data folder that is thrown away after it.
class Session : public Tracked {
public:
    static constexpr double FrameTime = 1.0 / 60;

    explicit Session(const SessionOptions& options);
    ~Session() override;

    Engine& GetEngine() { return *m_engine; }
    DesktopHost& GetHost() { return *m_host; }
    /// Opened, hidden, when it is first asked for.
    Window& GetWindow();
    /// Hands the run to a person, in a shown window, until that is closed.
    void Show();

    /// Nothing is drawn in these frames.
    void RunSeconds(double seconds);
    void SaveScreenshot(const std::string& file);

    /// 1 once an error has been logged, else 0.
    int ExitStatus() const { return m_failed ? 1 : 0; }

private:
    SessionOptions m_options;
    std::string m_dataFolder;
    bool m_failed = false;
    std::shared_ptr<DesktopHost> m_host;
    std::optional<Engine> m_engine;
    std::optional<Window> m_window;
};

}  // namespace dralm::playtest
