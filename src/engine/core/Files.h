// Whole files in and out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dralm::Files {

bool Exists(const std::string& path);

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Writes a temporary file of its own beside the path, syncs it and renames it, so that the path
/// holds the old or the new bytes whatever happens, and whoever else writes it meanwhile. Makes
/// missing folders. Throws std::system_error on failure.
void Replace(const std::string& path, std::string_view bytes);

/// Deletes the temporary files that writes cut off by the death of their process left in the
/// folder. Only for a folder that no other process is writing to.
void RemoveLeftovers(const std::string& folder);

/// Renames a file that could not be read to `<path>.unreadable-N`, so that what it holds outlives
/// the next write of the path. N is one past the highest in use, so that the numbers tell in which
/// order the files were set aside. Nothing for a missing file. Throws std::system_error when the
/// rename fails.
void MoveAside(const std::string& path);

/// The files that MoveAside made of the path, the last one first.
std::vector<std::string> MovedAside(const std::string& path);

/// For tests: lets that many steps of Replace succeed, and fails the next as a full disk would.
void FailWriteStepAfter(int steps);

}  // namespace dralm::Files
