/*
 * Passes log entries to the error stream and to the listeners of Written. Info, Warning, Error and
 * Exception all lead to Write, which drops the entry while muted, echoes errors and exceptions,
 * and then raises the event.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/LogSwitch.h"
#include "engine/core/PerRun.h"

namespace dralm::Log {
namespace {

bool g_echo = true;
bool g_raising = false;
PerRun<bool> g_muted;

/// A line reads "program(symbol+offset) [address]"; a local function has no symbol.
std::string Readable(const std::string& line) {
    const std::size_t start = line.find("(_Z");
    // From "game(_ZN3foo3barEv+0x1c)" this cuts out "_ZN3foo3barEv" for Demangle.
    return start == line.npos ? line
                              : Demangle(line.substr(start + 1, line.find('+', start) - start - 1));
}

}  // namespace

void Write(LogKind kind, const std::string& message) {
    if (g_muted.Peek() && *g_muted) {
        return;
    }
    if (g_echo && (kind == LogKind::Error || kind == LogKind::Exception)) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
    // A listener that logs would otherwise call itself without end. Its entry has already been
    // echoed by this point.
    if (g_raising) {
        return;
    }
    g_raising = true;
    Written().Raise(message, kind == LogKind::Log ? std::string() : CurrentStack(), kind);
    g_raising = false;
}

void Info(const std::string& message) {
    Write(LogKind::Log, message);
}

void Warning(const std::string& message) {
    Write(LogKind::Warning, message);
}

void Error(const std::string& message) {
    Write(LogKind::Error, message);
}

void Exception(const std::exception& exception) {
    Write(LogKind::Exception, Describe(exception));
}

std::string Describe(const std::exception& exception) {
    // For a reference to a polymorphic class typeid gives the dynamic type, so a derived exception
    // shows its own name.
    return TypeName(typeid(exception)) + ": " + exception.what();
}

std::string CurrentStack() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The lines come in one allocated block, so freeing the array frees the texts too. It is null
    // on failure, and the stack is then empty.
    const std::unique_ptr<char*, decltype(&std::free)> lines(
        backtrace_symbols(frames.data(), count), &std::free);
    std::string stack;
    // Frame 0 is this function itself.
    for (int i = 1; lines && i < count; ++i) {
        stack += stack.empty() ? "  at " : "\n  at ";
        stack += Readable(lines.get()[i]);
    }
    return stack;
}

Event<const std::string&, const std::string&, LogKind>& Written() {
    // Never freed, so that the log still works while statics are destroyed.
    static auto* event = new Event<const std::string&, const std::string&, LogKind>;
    return *event;
}

void SetEnabled(bool enabled) {
    *g_muted = !enabled;
}

void SetEcho(bool echo) {
    g_echo = echo;
}

}  // namespace dralm::Log
