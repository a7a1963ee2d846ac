/*
 * Starts the log with a UTF-8 byte order mark; without a data folder the writer stays closed.
 */
#include "frame/log/FileLogger.h"

#include "engine/platform/App.h"

namespace dralm {

FileLogger::FileLogger() {
    if (!App::DataFolder().empty()) {
        textWriter.open(App::DataFolder() + "/Debug.log", std::ios::binary);
        textWriter << "\xEF\xBB\xBF" << std::flush;
    }
}

}  // namespace dralm
