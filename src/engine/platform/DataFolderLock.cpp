#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace dralm {

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // An empty file that only carries the lock; its bytes are never read. A folder that is read
    // only may still hold one from an earlier run.
    const std::string path = folder + "/lock";
    m_descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_descriptor < 0) {
        m_descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (m_descriptor < 0) {
        return;
    }
    int result = 0;
    while ((result = flock(m_descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
        const bool taken = errno == EWOULDBLOCK;
        close(std::exchange(m_descriptor, -1));
        if (taken) {
            throw Taken("another copy is already running on the data folder " + folder);
        }
    }
}

DataFolderLock::~DataFolderLock() {
    if (m_descriptor >= 0) {
        close(m_descriptor);
    }
}

}  // namespace dralm
