/*
 * Writes the game's messages to the engine's log and receives that log's entries back through its
 * Written event. A message therefore goes out through WriteTimed and returns through
 * State::Receive to LogCallBack, which spreads it to the console, the file, the listeners and the
 * history. The state is made on first use, and Facade subscribes it at that moment.
 */
#include "frame/log/Debugger.h"

#include <deque>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "frame/log/CmdLogger.h"
#include "frame/log/FileLogger.h"

namespace dralm::Debugger {
namespace {

constexpr std::size_t HistoryLength = 16;

struct State : Tracked {
    // The event is given an object and one of its methods, so this member passes entries on to the
    // free function.
    void Receive(const std::string& str, const std::string& stack, LogKind type) {
        LogCallBack(str, stack, type);
    }

    std::string threadStack;
    std::deque<std::string> history;
    Event<const std::string&, const std::string&, LogKind> onLogCallBack;
    FileLogger fileLogger;
    bool isStart = false;
    bool isDebug = true;
    bool logSwitch = false;
};

PerRun<State> g_state;

State& Facade() {
    // Must be asked before the next line, which brings the state into being. Start calls Facade
    // again through Log, and that inner call has to find the state there, or it would start
    // without end.
    const bool firstUse = !g_state.Peek();
    State& state = *g_state;
    if (firstUse) {
        Start();
    }
    return state;
}

void WriteTimed(bool passes, LogKind kind, const std::string& str) {
    if (passes) {
        dralm::Log::Write(kind,
                          Format("[{0}]: {1}", Time::LocalNow().ToString("HH:mm:ss.fff"), str));
    }
}

}  // namespace

void Log(const std::string& str) {
    WriteTimed(Facade().logSwitch, LogKind::Log, str);
}

void LogWarning(const std::string& str) {
    WriteTimed(Facade().logSwitch, LogKind::Warning, str);
}

void LogError(const std::string& str) {
    // Called only for its effect: the receiver must be subscribed before the entry is written, or
    // a first error would miss the file and the history.
    Facade();
    WriteTimed(true, LogKind::Error, str);
}

void LogDebug(const std::string& str) {
    WriteTimed(Facade().isDebug, LogKind::Log, str);
}

void LogException(const std::exception& exception) {
    Facade();
    dralm::Log::Exception(exception);
}

void LogWithTime(const std::string& str, LogKind type) {
    // Warnings and plain entries still obey the log switch here, while errors and exceptions
    // always pass.
    if (type == LogKind::Error || type == LogKind::Exception) {
        LogError(str);
    } else if (type == LogKind::Assert || type == LogKind::Warning) {
        LogWarning(str);
    } else if (type == LogKind::Log) {
        Log(str);
    }
}

void SetLogSwitch(bool on) {
    Facade().logSwitch = on;
}

void SetDebug(bool on) {
    Facade().isDebug = on;
}

void SetThreadStack(std::string stack) {
    Facade().threadStack = std::move(stack);
}

void LogCallBack(const std::string& str, const std::string& stack, LogKind type) {
    State& state = Facade();
    CmdLogger::Log(str, type);
    state.fileLogger.Write(str);
    // An error whose text contains "java" does not open the console.
    if ((type == LogKind::Error || type == LogKind::Exception) && str.find("java") == str.npos) {
        ConsoleMgr::SetIsOpen(true);
    }
    // A stack set by SetThreadStack wins over the entry's own one. Plain log entries have their
    // stack neither replaced nor written, though listeners still get it.
    const bool replaced = type != LogKind::Log && !state.threadStack.empty();
    const std::string shownStack = replaced ? state.threadStack : stack;
    if (type != LogKind::Log) {
        CmdLogger::Log(shownStack, type);
        state.fileLogger.Write(shownStack);
    }
    state.onLogCallBack.Raise(str, shownStack, type);
    // Cleared after every entry, plain ones included, so that a stack cannot turn up with a later,
    // unrelated message.
    state.threadStack.clear();
    AddToHistory(str);
}

Event<const std::string&, const std::string&, LogKind>& OnLogCallBack() {
    return Facade().onLogCallBack;
}

void Start() {
    // The exchange lets only the first call subscribe; a second subscription could deliver entries
    // twice.
    if (!std::exchange(g_state->isStart, true)) {
        dralm::Log::Written().Add(&*g_state, &State::Receive);
        Log("Debugger start");
    }
}

void ShutDown() {
    State& state = Facade();
    // Lets a later Start subscribe again. Facade does not do so by itself, as the state already
    // exists.
    state.isStart = false;
    dralm::Log::Written().Remove(&state, &State::Receive);
    Log("Debugger ShutDown");
    state.fileLogger.ShutDown();
}

void AddToHistory(const std::string& str) {
    std::deque<std::string>& history = Facade().history;
    // With 16 messages held, the 17th pushes out the oldest.
    if (history.size() >= HistoryLength) {
        history.pop_front();
    }
    history.push_back(str);
}

void GetHistory(std::string& sb) {
    for (const std::string& line : Facade().history) {
        sb += line + "\n";
    }
}

}  // namespace dralm::Debugger
