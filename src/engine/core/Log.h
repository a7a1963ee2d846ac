// The engine's log, and the guard that turns a slip in game code into a log entry.
#pragma once

#include <exception>
#include <string>

#include "engine/core/Enum.h"

namespace dralm {

DRALM_ENUM(LogKind, Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4);

template <class... Args> class Event;

namespace Log {

void Write(LogKind kind, const std::string& message);
void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message);
void Exception(const std::exception& exception);

/// The class and message of an exception.
std::string Describe(const std::exception& exception);

/// The callers of the function that asks, innermost first, each on a line of its own.
std::string CurrentStack();

/// Raised for every entry with its message, its stack (empty for plain entries) and its kind.
/// An entry that a listener writes itself is not raised again.
Event<const std::string&, const std::string&, LogKind>& Written();

/// Whether errors and exceptions are also printed on the standard error stream. On by default.
void SetEcho(bool echo);

}  // namespace Log

/// Runs the action; an exception is logged instead of ending the frame. False when it threw.
template <class Action> bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

}  // namespace dralm
