/*
 * Removes regular files only: a missing path or a folder is passed over without a log entry.
 */
#include "frame/files/FileHelper.h"

#include <filesystem>

#include "frame/log/Debugger.h"

namespace dralm::FileHelper {

void DeleteFile(const std::string& path) {
    std::error_code noFile;
    if (std::filesystem::is_regular_file(path, noFile)) {
        std::filesystem::remove(path);
        Debugger::LogError("[vrom]删除文件:{0}", path);
    }
}

}  // namespace dralm::FileHelper
