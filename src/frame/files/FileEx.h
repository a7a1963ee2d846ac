#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frame/files/ByteStream.h"

namespace dralm::FileEx {

/// Paths below this one name assets of the app's package.
const std::string& streamingAssetsPath();

/// An asset of the package, or else a plain file.
std::unique_ptr<ByteStream> OpenRead(const std::string& sourceFileName);

/// Makes the file anew, as that many zeros. A failure is logged and leaves no file.
bool SetFileLength(const std::string& filepath, std::int64_t length);
/// Throws for a missing file.
std::int64_t GetFileLength(const std::string& filepath);

/// Replaces the file by the bytes that `encode` gives. A failure is logged and keeps the old file.
/// The tables' codec adds SaveAsset, which takes any of its records.
bool SaveEncoded(const std::string& filepath, const std::function<std::string()>& encode);

}  // namespace dralm::FileEx
