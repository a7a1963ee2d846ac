/*
 * Drives one game without a visible window until Show is called: the constructor builds the
 * engine, the log listener and the host, and after that game time moves only as callers run frames
 * of a fixed step. Waits and scene switches are all loops over RunFrame. Finish tears the run down
 * and turns the logged faults into an exit status.
 */
#include "playtest/Session.h"

#include <cstdlib>
#include <filesystem>

#include "app/Launch.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "frame/scenes/SceneChangeController.h"

namespace dralm::playtest {

Session::Session(const SessionOptions& options, bool launch) : m_options(options) {
    Environment environment = Environment::OfDesktop("dralm");
    environment.dataFolder = options.dataFolder;
    if (options.dataFolder.empty()) {
        m_temporaryFolder = std::filesystem::temp_directory_path() / "dralm-playtest-XXXXXX";
        if (!mkdtemp(m_temporaryFolder.data())) {
            throw std::runtime_error("a temporary folder cannot be made");
        }
        environment.dataFolder = m_temporaryFolder;
    }
    environment.language = options.language;
    m_engine.emplace(EngineOptions{environment, options.seed, DateTime(2030, 3, 4, 10)});
    Screen::SetWindowSize(options.width, options.height);
    Log::Written().Add(this, [this](const std::string& message, const std::string&, LogKind kind) {
        m_failed = m_failed || IsFault(message, kind);
    });
    EchoOnlyFaults();
    m_host = std::make_shared<DesktopHost>();
    if (launch) {
        Launch();
    }
}

void Session::Launch() {
    dralm::Launch(m_host);
}

Session::~Session() {
    Finish();
    std::error_code ignored;
    std::filesystem::remove_all(m_temporaryFolder, ignored);
}

// The flag is read after the engine is gone, so a fault logged while it shuts down still counts. A
// second call, as from the destructor, finds both optionals empty and gives the same status.
int Session::Finish() {
    m_window.reset();
    m_engine.reset();
    return m_failed ? 1 : 0;
}

void Session::Boot() {
    Scenes::Load("Boot");
    RunFrame();
    FinishSwitch();
}

void Session::FinishSwitch() {
    // RunUntil tests before it runs a frame, so a switch that has yet to begin would pass for a
    // finished one without this.
    RunFrame();
    RunUntil("the end of a scene switch", [] { return !SceneChangeController::IsSwitching(); });
    RunFrame();
}

void Session::RunUntil(const std::string& what, const Callback<bool()>& condition, double seconds) {
    // The limit is real time, not game time. A condition that already holds costs no frame.
    for (const double deadline = Time::Real() + seconds; !condition(); RunFrame()) {
        if (Time::Real() > deadline) {
            throw std::runtime_error("the game never came to " + what);
        }
    }
}

Window& Session::GetWindow() {
    if (!m_window) {
        m_window.emplace(WindowOptions{"", m_options.width, m_options.height, true});
    }
    return *m_window;
}

void Session::Show() {
    m_window.emplace(WindowOptions{"Dralm playtest", m_options.width, m_options.height});
    m_window->Run(*m_engine);
}

void Session::RunSeconds(double seconds) {
    // Rounding keeps a quotient just below a whole number from losing a frame: 0.15 s is 9 frames.
    for (int frames = RoundToInt(seconds / FrameTime); frames > 0; --frames) {
        RunFrame();
    }
}

void Session::SaveScreenshot(const std::string& file) {
    Files::Replace(std::filesystem::absolute(file), GetWindow().Screenshot().ToPng());
}

}  // namespace dralm::playtest
