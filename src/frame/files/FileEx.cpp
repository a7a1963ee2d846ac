/*
 * Chooses between package assets and plain files by the path's beginning, and wraps file
 * operations for callers that want a bool instead of an exception. SetFileLength and SaveEncoded
 * log what is thrown and give false, while GetFileLength and OpenRead let it pass.
 */
#include "frame/files/FileEx.h"

#include <filesystem>
#include <unistd.h>

#include "engine/core/Files.h"
#include "frame/files/AndroidAssetStream.h"
#include "frame/files/PathEx.h"
#include "frame/log/Debugger.h"

namespace dralm::FileEx {

const std::string& streamingAssetsPath() {
    return App::AssetFolder();
}

std::unique_ptr<ByteStream> OpenRead(const std::string& sourceFileName) {
    const std::string& package = streamingAssetsPath();
    // Leaves room for a slash that the package path lacks: "/data/app" and "/data/app/" both give
    // 10.
    const std::size_t nameStart = package.size() + !PathEx::EndWithDirectorySeparatorChar(package);
    // The second test keeps "/data/app2/x" from counting as an asset of "/data/app".
    if (sourceFileName.starts_with(package) &&
        PathEx::EndWithDirectorySeparatorChar(sourceFileName.substr(0, nameStart))) {
        return std::make_unique<AndroidAssetStream>(sourceFileName.substr(nameStart));
    }
    return std::make_unique<FileReadStream>(sourceFileName);
}

bool SetFileLength(const std::string& filepath, std::int64_t length) {
    try {
        // Emptying the file first drops the old bytes, so that the resize yields only zeros. The
        // temporary closes it before the resize.
        if (!std::ofstream(filepath, std::ios::trunc)) {
            throw std::system_error(errno, std::generic_category(), "cannot create " + filepath);
        }
        std::filesystem::resize_file(filepath, static_cast<std::uintmax_t>(length));
        return true;
    } catch (const std::exception& exception) {
        Debugger::LogException(exception);
        unlink(filepath.c_str());
        return false;
    }
}

std::int64_t GetFileLength(const std::string& filepath) {
    return static_cast<std::int64_t>(std::filesystem::file_size(filepath));
}

bool SaveEncoded(const std::string& filepath, const std::function<std::string()>& encode) {
    try {
        // The bytes are complete before Replace begins, so an exception from encode leaves the old
        // file untouched.
        Files::Replace(filepath, encode());
        return true;
    } catch (const std::exception& exception) {
        Debugger::LogException(exception);
        return false;
    }
}

}  // namespace dralm::FileEx
