/*
 * Writes a crash report from inside a signal handler. Start fills g_watch with what the handler
 * will need and installs it for the fatal signals, on a stack of its own. When a signal strikes,
 * the handler puts the earlier actions back, writes the heading, the signal's description and the
 * trace, and raises the signal again. Destroying the component that started it undoes the
 * installation.
 */
#include "app/startup/CrashReporter.h"

#include <array>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/PerRun.h"
#include "engine/platform/App.h"

namespace dralm {
namespace {

constexpr std::array FatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

/// All that the handler needs, made beforehand: it must not allocate.
struct Watch {
    bool installed = false;
    std::string path;
    std::string heading;
    std::array<struct sigaction, FatalSignals.size()> previousActions{};
    stack_t previousStack{};
    std::array<char, 1 << 16> stack{};  // for when the crash is an overflow of the usual one
};

PerRun<Watch> g_watch;

void RestoreActions() {
    for (std::size_t i = 0; i < FatalSignals.size(); ++i) {
        sigaction(FatalSignals[i], &g_watch->previousActions[i], nullptr);
    }
}

void WriteText(int file, std::string_view text) {
    [[maybe_unused]] const ssize_t written = write(file, text.data(), text.size());
}

void OnFatalSignal(int signal) {
    // Comes first, so that another fatal signal during the report, and the raise at the end, meet
    // the earlier actions and not this handler.
    RestoreActions();
    const int file = open(g_watch->path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file >= 0) {
        WriteText(file, g_watch->heading);
        WriteText(file, sigdescr_np(signal));
        WriteText(file, "\n");
        std::array<void*, 64> frames;
        // This variant writes straight to the file, where backtrace_symbols would allocate its
        // result. Calls beyond the 64th are left out.
        backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
        close(file);
    }
    // The signal is blocked while its own handler runs, so this one takes effect when the handler
    // returns.
    raise(signal);  // the process still ends as it would have
}

}  // namespace

DRALM_COMPONENT(CrashReporter);

void CrashReporter::Start(const std::string& appId) {
    Watch& watch = *g_watch;
    // A second installation would save OnFatalSignal as the previous action. Restoring would then
    // bring the handler back, and its raise would call it again without end.
    if (std::exchange(watch.installed, true)) {
        return;
    }
    m_started = true;
    watch.path = ReportPath();
    watch.heading = "Dralm (" + appId + ") crashed: ";

    // The first trace of a process loads a library, which a handler could not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    const stack_t stack{.ss_sp = watch.stack.data(), .ss_size = watch.stack.size()};
    sigaltstack(&stack, &watch.previousStack);
    struct sigaction action {};
    action.sa_handler = &OnFatalSignal;
    // Without this flag the handler would run on the usual stack, which has no room left after an
    // overflow.
    action.sa_flags = SA_ONSTACK;
    for (std::size_t i = 0; i < FatalSignals.size(); ++i) {
        sigaction(FatalSignals[i], &action, &watch.previousActions[i]);
    }
}

void CrashReporter::SetLogCallback(const LogCallback& callback) const {
    // Nothing in this class deletes the report, so the warning comes again in each run while the
    // file is there.
    if (Files::Exists(ReportPath())) {
        callback("An earlier run crashed; its report is " + ReportPath(), "", LogKind::Warning);
    }
}

std::string CrashReporter::ReportPath() {
    return App::DataFolder() + "/Crash.log";
}

void CrashReporter::OnDestroy() {
    // A reporter whose Start returned early has installed nothing and must leave the handlers of
    // the other one alone.
    if (m_started) {
        // The actions go before the stack, so that the handler is not left installed without it.
        RestoreActions();
        sigaltstack(&g_watch->previousStack, nullptr);
        g_watch->installed = false;
    }
}

}  // namespace dralm
