// The way from the log to an in-game console.
#pragma once

#include <string>

#include "engine/core/Log.h"

namespace dralm {

/// The place for an in-game console. The game ships without one, so it shows nothing.
class ConsoleMgr {
public:
    static ConsoleMgr& Instance();

    /// Set by the first error.
    static bool IsOpen();
    static void SetIsOpen(bool open);

    void Log(const std::string&) {}
    void LogWarning(const std::string&) {}
    void LogError(const std::string&) {}
    void LogException(const std::string&) {}

private:
    bool m_isOpen = false;
};

namespace CmdLogger {

void Log(const std::string& str, LogKind type);
void CmdLog(const std::string& str);
void CmdWarning(const std::string& str);
void CmdError(const std::string& str);
void CmdException(const std::exception& exception);
/// Hands what is waiting to the console.
void FlushLog();

}  // namespace CmdLogger
}  // namespace dralm
