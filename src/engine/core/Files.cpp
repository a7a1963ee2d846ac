#include "engine/core/Files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "engine/core/PerRun.h"

namespace dralm::Files {
namespace {

PerRun<int> g_stepsBeforeFailure;
PerRun<int> g_temporaryFiles;

/// False for the one step that a test wants to fail.
bool MayStep() {
    int* steps = g_stepsBeforeFailure.Peek();
    if (!steps || *steps < 0 || (*steps)-- > 0) {
        return true;
    }
    errno = ENOSPC;
    return false;
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags)
        : m_number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    int Number() const { return m_number; }
    bool IsOpen() const { return m_number >= 0; }
    bool Close() { return IsOpen() && close(std::exchange(m_number, -1)) == 0; }

private:
    int m_number;
};

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(written);
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) {
        return std::nullopt;
    }
    std::string bytes;
    if (struct stat status{}; fstat(file.Number(), &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.reserve(status.st_size);
    }
    char buffer[1 << 16];
    while (const ssize_t count = read(file.Number(), buffer, sizeof buffer)) {
        if (count > 0) {
            bytes.append(buffer, count);
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return bytes;
}

void Replace(const std::string& path, std::string_view bytes) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);
    // Of this process and this write alone: two writers of one path must never share one.
    const std::string temporary =
        path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++*g_temporaryFiles);
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    bool done = file.IsOpen();
    done = done && MayStep() && WriteAll(file, bytes);
    done = done && MayStep() && fsync(file.Number()) == 0;
    done = done && MayStep() && file.Close();
    done = done && MayStep() && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!done) {
        const int error = errno;
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path);
    }
    // Makes the rename itself durable. Some file systems cannot sync a folder at all.
    const Descriptor parent(folder, O_RDONLY | O_DIRECTORY);
    if (parent.IsOpen() && (!MayStep() || fsync(parent.Number()) != 0) && errno != EINVAL) {
        throw std::system_error(errno, std::generic_category(), "cannot sync " + folder.string());
    }
}

void MoveAside(const std::string& path) {
    if (!Exists(path)) {
        return;
    }
    std::string aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number) {
        aside = path + ".unreadable-" + std::to_string(number);
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot move aside " + path);
    }
}

void FailWriteStepAfter(int steps) {
    *g_stepsBeforeFailure = steps;
}

}  // namespace dralm::Files
