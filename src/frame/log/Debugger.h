// The game's logging facade, and the receiver of everything in the engine's log.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Format.h"

namespace dralm::Debugger {

/// Only while the log switch is on.
void Log(const std::string& str);
/// Only while the log switch is on.
void LogWarning(const std::string& str);
void LogError(const std::string& str);
/// Only while the debug switch is on.
void LogDebug(const std::string& str);
void LogException(const std::exception& exception);
void LogWithTime(const std::string& str, LogKind type);

template <class... Args>
void Log(std::string_view format, const FormatArg& first, const Args&... rest) {
    Log(Format(format, first, rest...));
}
template <class... Args>
void LogWarning(std::string_view format, const FormatArg& first, const Args&... rest) {
    LogWarning(Format(format, first, rest...));
}
template <class... Args>
void LogError(std::string_view format, const FormatArg& first, const Args&... rest) {
    LogError(Format(format, first, rest...));
}
template <class... Args>
void LogDebug(std::string_view format, const FormatArg& first, const Args&... rest) {
    LogDebug(Format(format, first, rest...));
}

/// Off at the start.
void SetLogSwitch(bool on);
/// On at the start.
void SetDebug(bool on);
/// Takes the place of the next entry's stack.
void SetThreadStack(std::string stack);

/// Hands an entry to the console, "Debug.log", the listeners and the history.
void LogCallBack(const std::string& str, const std::string& stack, LogKind type);
Event<const std::string&, const std::string&, LogKind>& OnLogCallBack();

/// Begins to receive the engine's log. The first use of anything here does so by itself.
void Start();
void ShutDown();

void AddToHistory(const std::string& str);
/// Appends the last 16 messages, a line each.
void GetHistory(std::string& sb);

}  // namespace dralm::Debugger
