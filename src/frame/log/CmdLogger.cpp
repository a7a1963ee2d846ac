/*
 * Queues log entries and hands them to the console according to their kind. The Cmd functions add
 * one entry through Hand, which flushes at once, so nothing stays queued between calls. The
 * console object also holds the flag that says whether it is open.
 */
#include "frame/log/CmdLogger.h"

#include <vector>

#include "frame/root/Singleton.h"

namespace dralm {

ConsoleMgr& ConsoleMgr::Instance() {
    return Singleton<ConsoleMgr>::Instance();
}

bool ConsoleMgr::IsOpen() {
    return Instance().m_isOpen;
}

void ConsoleMgr::SetIsOpen(bool open) {
    Instance().m_isOpen = open;
}

namespace CmdLogger {
namespace {

struct cacheLog {
    LogKind type;
    std::string msg;
};

PerRun<std::vector<cacheLog>> logList;

void Hand(LogKind type, const std::string& msg) {
    logList->push_back({type, msg});
    FlushLog();
}

}  // namespace

void Log(const std::string& str, LogKind type) {
    // An exception that arrives as plain text is queued as an error; only CmdException queues the
    // kind Exception. Asserts likewise become warnings.
    if (type == LogKind::Error || type == LogKind::Exception) {
        CmdError(str);
    } else if (type == LogKind::Assert || type == LogKind::Warning) {
        CmdWarning(str);
    } else if (type == LogKind::Log) {
        CmdLog(str);
    }
}

void CmdLog(const std::string& str) {
    Hand(LogKind::Log, str);
}

void CmdWarning(const std::string& str) {
    Hand(LogKind::Warning, str);
}

void CmdError(const std::string& str) {
    Hand(LogKind::Error, str);
}

void CmdException(const std::exception& exception) {
    // The name needs its namespace, since a plain Log means the function above.
    Hand(LogKind::Exception, dralm::Log::Describe(exception));
}

void FlushLog() {
    ConsoleMgr& console = ConsoleMgr::Instance();
    // The list is emptied before the walk, so an entry added by the console meanwhile lands in the
    // new list and does not disturb the loop.
    for (const cacheLog& entry : std::exchange(*logList, {})) {
        if (entry.type == LogKind::Error) {
            console.LogError(entry.msg);
        } else if (entry.type == LogKind::Warning) {
            console.LogWarning(entry.msg);
        } else if (entry.type == LogKind::Exception) {
            console.LogException(entry.msg);
        } else {
            console.Log(entry.msg);
        }
    }
}

}  // namespace CmdLogger
}  // namespace dralm
