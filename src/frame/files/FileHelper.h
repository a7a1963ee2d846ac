#pragma once

#include <string>

namespace dralm::FileHelper {

/// Deletes the file, if there is one, and says so in the log as an error.
void DeleteFile(const std::string& path);

}  // namespace dralm::FileHelper
