#pragma once

#include <string>
#include <string_view>

namespace dralm::PathEx {

/// Either kind of slash counts.
bool EndWithDirectorySeparatorChar(std::string_view path);

/// The way from the base to the path, ignoring case: "..\c\d.txt" from "C:\a\b" to "C:\a\c\d.txt".
/// Only backslashes divide the base into steps. The full path when the two share no step.
/// Throws for an empty argument.
std::string GetRelativePath(const std::string& strBasePath, const std::string& strFullPath);

}  // namespace dralm::PathEx
