/*
 * Reads whole files, replaces them by way of a temporary file and sets unreadable ones aside under
 * numbered names. Replace and MoveAside build names that IsTemporary and NumberAside take apart
 * again, so a change to either format must be made on both sides. MoveAside takes its next number
 * from the list that MovedAside sorts. Once its temporary file is open, Replace asks MayStep
 * before each further step, which is where a test can inject a failure.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"

namespace dralm::Files {
namespace {

PerRun<int> g_stepsBeforeFailure;
PerRun<int> g_temporaryFiles;

/// False for the one step that a test wants to fail.
bool MayStep() {
    int* steps = g_stepsBeforeFailure.Peek();
    // A negative count means that no failure is planned. Starting from 2, the calls see 2, 1 and
    // 0: two succeed, the third fails and leaves -1, so later steps succeed again.
    if (!steps || *steps < 0 || (*steps)-- > 0) {
        return true;
    }
    // Replace builds its exception from errno, so an injected failure has to set it as a real one
    // would.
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
    // The number is given up before the call to close, so the destructor cannot close it a second
    // time, when it might already belong to another file.
    bool Close() { return IsOpen() && close(std::exchange(m_number, -1)) == 0; }

private:
    int m_number;
};

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the rest is offered again. One interrupted by a
        // signal is simply repeated.
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(written);
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

constexpr const char* AsideMark = ".unreadable-";
constexpr const char* TemporaryMark = ".tmp-";

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

/// Whether the name is one that Replace gives its temporary files: `<name>.tmp-<process>-<count>`.
bool IsTemporary(std::string_view name) {
    // "save.tmp-812-3" leaves "812-3" and matches. "save.tmp-812" lacks the count, and
    // ".tmp-812-3" has no file name in front, so neither does.
    const std::size_t mark = name.rfind(TemporaryMark);
    if (mark == name.npos || mark == 0) {
        return false;
    }
    const std::string_view numbers = name.substr(mark + std::string_view(TemporaryMark).size());
    const std::size_t dash = numbers.find('-');
    return dash != numbers.npos && IsDigits(numbers.substr(0, dash)) &&
           IsDigits(numbers.substr(dash + 1));
}

/// The N of `<path>.unreadable-N`, when that is what `aside` is.
std::optional<int> NumberAside(const std::string& path, const std::string& aside) {
    const std::string start = std::filesystem::path(path).filename().string() + AsideMark;
    const std::string name = std::filesystem::path(aside).filename().string();
    if (!name.starts_with(start)) {
        return std::nullopt;
    }
    const std::string_view digits = std::string_view(name).substr(start.size());
    const std::optional<int> number = IsDigits(digits) ? ParseInt(digits) : std::nullopt;
    // An empty optional compares as less than 0, so a missing number and the number 0 are both
    // refused.
    return number > 0 ? number : std::nullopt;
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
    // The size only saves reallocations. The loop below reads until the end, whatever the file's
    // length is by then.
    if (struct stat status{}; fstat(file.Number(), &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.reserve(status.st_size);
    }
    char buffer[1 << 16];
    while (const ssize_t count = read(file.Number(), buffer, sizeof buffer)) {
        if (count > 0) {
            bytes.append(buffer, count);
        } else if (errno != EINTR) {
            // A folder can be opened for reading but not read, so it ends here, and the bytes
            // gathered before an error are dropped.
            return std::nullopt;
        }
    }
    return bytes;
}

void Replace(const std::string& path, std::string_view bytes) {
    // A bare file name has an empty parent path; making it absolute first yields the working
    // folder.
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);
    // Of this process and this write alone: two writers of one path must never share one.
    const std::string temporary =
        path + TemporaryMark + std::to_string(getpid()) + "-" + std::to_string(++*g_temporaryFiles);
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    bool done = file.IsOpen();
    done = done && MayStep() && WriteAll(file, bytes);
    // The bytes must reach the disk before the rename. Otherwise a crash could leave the path
    // naming a file whose contents were never stored.
    done = done && MayStep() && fsync(file.Number()) == 0;
    done = done && MayStep() && file.Close();
    done = done && MayStep() && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!done) {
        // Saved first, because unlink may overwrite errno.
        const int error = errno;
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path);
    }
    // Makes the rename itself durable. Some file systems cannot sync a folder at all.
    const Descriptor parent(folder, O_RDONLY | O_DIRECTORY);
    // A failure here throws although the path already holds the new bytes; only their surviving a
    // crash is in doubt. The order of the conditions matters, as errno means something only after
    // a failed step.
    if (parent.IsOpen() && (!MayStep() || fsync(parent.Number()) != 0) && errno != EINVAL) {
        throw std::system_error(errno, std::generic_category(), "cannot sync " + folder.string());
    }
}

void RemoveLeftovers(const std::string& folder) {
    std::error_code error;
    // Given an error code, the iterator for a missing folder is empty instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && IsTemporary(entry.path().filename().string())) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

void MoveAside(const std::string& path) {
    if (!Exists(path)) {
        return;
    }
    const std::vector<std::string> earlier = MovedAside(path);
    // The list starts with the highest number, and it holds only names that NumberAside accepts,
    // so value() is present. With 1 and 3 in use the next is 4; the gap at 2 stays, which keeps
    // the order.
    const int highest = earlier.empty() ? 0 : NumberAside(path, earlier.front()).value();
    // Past the highest number there is none: the first that is free then.
    int number = highest < std::numeric_limits<int>::max() ? highest + 1 : 1;
    std::string aside;
    for (; aside.empty() || Exists(aside); ++number) {
        aside = path + AsideMark + std::to_string(number);
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot move aside " + path);
    }
}

std::vector<std::string> MovedAside(const std::string& path) {
    std::vector<std::pair<int, std::string>> numbered;
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // Joined to the folder as the caller wrote it, so that a relative path gives relative
        // results.
        const std::string aside =
            (std::filesystem::path(path).parent_path() / entry.path().filename()).string();
        if (const std::optional<int> number = NumberAside(path, aside)) {
            numbered.emplace_back(*number, aside);
        }
    }
    // Sorts by number and not by text, which puts 10 ahead of 9.
    std::ranges::sort(numbered, std::greater());
    std::vector<std::string> paths;
    for (auto& [number, aside] : numbered) {
        paths.push_back(std::move(aside));
    }
    return paths;
}

void FailWriteStepAfter(int steps) {
    *g_stepsBeforeFailure = steps;
}

}  // namespace dralm::Files
