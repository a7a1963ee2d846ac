#pragma once

#include <fstream>
#include <string>

namespace dralm {

/// Writes "Debug.log" in the data folder, anew for each run. When the file cannot be created, or
/// after ShutDown, lines are skipped.
class FileLogger {
public:
    FileLogger();
    virtual ~FileLogger() = default;

    virtual void ShutDown() { textWriter.close(); }
    /// Flushes each line, so that the file is complete when the app dies.
    virtual void Write(const std::string& str) { textWriter << str << std::endl; }

private:
    std::ofstream textWriter;
};

}  // namespace dralm
