/*
 * Works out relative paths on text with backslashes, matching the base against the full path step
 * by step. GetRelativePath makes both paths full, counts the leading steps they share, climbs out
 * of the rest of the base and appends what is left of the full path.
 */
#include "frame/files/PathEx.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/core/Strings.h"

namespace dralm::PathEx {
namespace {

std::string MakeFull(const std::string& path) {
    // A path such as "C:\a" stays as it is, because a platform without drives would take it for a
    // relative one.
    const bool hasDrive = path.size() >= 3 && path.compare(1, 2, ":\\") == 0;
    return hasDrive ? path : std::filesystem::absolute(path).lexically_normal().string();
}

/// Whether the path has that whole step at that place, not just a longer one that begins like it.
bool HasStepAt(const std::string& path, std::size_t at, const std::string& step) {
    const std::size_t end = at + step.size();
    return end <= path.size() && ToLowerAscii(path.substr(at, step.size())) == ToLowerAscii(step) &&
           (end == path.size() || path[end] == '\\' || path[end] == '/');
}

}  // namespace

bool EndWithDirectorySeparatorChar(std::string_view path) {
    return path.ends_with('\\') || path.ends_with('/');
}

std::string GetRelativePath(const std::string& strBasePath, const std::string& strFullPath) {
    if (strBasePath.empty() || strFullPath.empty()) {
        throw std::invalid_argument(strBasePath.empty() ? "strBasePath" : "strFullPath");
    }
    std::string base = MakeFull(strBasePath);
    const std::string full = MakeFull(strFullPath);
    if (EndWithDirectorySeparatorChar(base)) {
        base.pop_back();
    }

    const std::vector<std::string> steps = Split(base, "\\");
    std::size_t shared = 0;
    std::size_t rest = 0;
    // From "C:\a\b" to "C:\a\c\d.txt", "C:" and "a" match and rest goes to 3, then 5. One step of
    // the base is left, so the result is "..\" and the text from 5 on, "c\d.txt".
    while (shared < steps.size() && HasStepAt(full, rest, steps[shared])) {
        rest += steps[shared++].size() + 1;
    }
    if (shared == 0) {
        return full;
    }

    std::string relative;
    for (std::size_t step = shared; step < steps.size(); ++step) {
        relative += "..\\";
    }
    // For equal paths rest lies one beyond the end, where substr would throw; the limit makes the
    // remainder empty.
    relative += full.substr(std::min(rest, full.size()));
    return relative.empty() ? ".\\" : relative;
}

}  // namespace dralm::PathEx
