/*
 * Opens a packaged asset for reading forwards, from a folder when the package path is a directory
 * and otherwise from a zip archive. The helper that succeeds sets the read function and the
 * length; one that fails leaves both unset, from which the constructor knows to throw. Seek moves
 * by reading through ReadInto, which keeps the position.
 */
#include "frame/files/AndroidAssetStream.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <zip.h>

namespace dralm {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 29> UncompressedExtensions{
    ".jpg",  ".jpeg", ".png",  ".gif", ".wav",   ".mp2",   ".mp3", ".ogg", ".aac", ".mpg",
    ".mpeg", ".mid",  ".midi", ".smf", ".jet",   ".rtttl", ".imy", ".xmf", ".mp4", ".m4a",
    ".m4v",  ".3gp",  ".3gpp", ".3g2", ".3gpp2", ".amr",   ".awb", ".wma", ".wmv"};

struct ZipEntry {
    // Members are destroyed in reverse order, so the entry is closed before the archive it belongs
    // to.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive{nullptr, &zip_discard};
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file{nullptr, &zip_fclose};
};

}  // namespace

AndroidAssetStream::AndroidAssetStream(const std::string& fileName, const std::string& package) {
    // Normalising first shows whether a name leaves the folder: "a/../b" becomes "b" and is looked
    // up, while "a/../../b" becomes "../b" and counts as not found.
    const fs::path name = fs::path(fileName).lexically_normal();
    if (!fs::is_directory(package)) {
        OpenInZip(package, "assets/" + fileName);
    } else if (!name.empty() && *name.begin() != "..") {
        OpenInFolder(package + "/" + name.string());
    }
    if (!AndroidInputStream) {
        throw fs::filesystem_error("getAssets failed", fileName,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    }
    // Only the listed extensions keep their length; for others Length throws, though reading
    // works. The comparison is case-sensitive.
    if (std::ranges::count(UncompressedExtensions, name.extension().string()) == 0) {
        AndroidInputStreamLength.reset();
    }
}

std::int64_t AndroidAssetStream::Length() const {
    if (!AndroidInputStreamLength) {
        throw NotImplementedError();
    }
    return *AndroidInputStreamLength;
}

std::int64_t AndroidAssetStream::Seek(std::int64_t offset, SeekOrigin origin) {
    if (origin != SeekOrigin::Begin && origin != SeekOrigin::Current && origin != SeekOrigin::End) {
        return AndroidInputStreamPostion;
    }
    // Begin counts from the start, so the bytes already read are subtracted. At position 100,
    // Begin with 150 and Current with 50 both skip 50; Begin with 80 would go back and throws.
    const std::int64_t passed = origin == SeekOrigin::Begin ? AndroidInputStreamPostion : 0;
    if (origin == SeekOrigin::End || offset < passed) {
        throw NotImplementedError();
    }
    std::array<char, 4096> skipped;
    for (std::int64_t left = offset - passed; left > 0;) {
        // Skipping 5000 bytes asks for 4096 at first and then for what is left. A count of 0 means
        // the end, so a seek beyond it stops there without an error.
        const int count = ReadInto(std::span(skipped).first(std::min(left, std::ssize(skipped))));
        left = count == 0 ? 0 : left - count;
    }
    return AndroidInputStreamPostion;
}

void AndroidAssetStream::OpenInFolder(const std::string& path) {
    if (!fs::is_regular_file(path)) {
        return;
    }
    const auto file = std::make_shared<FileReadStream>(path);
    AndroidInputStreamLength = file->Length();
    // The function shares ownership of the file, which stays open as long as the function exists.
    AndroidInputStream = [file](std::span<char> target) {
        return file->Read(target, 0, static_cast<int>(target.size()));
    };
}

void AndroidAssetStream::OpenInZip(const std::string& package, const std::string& entry) {
    const auto open = std::make_shared<ZipEntry>();
    open->archive.reset(zip_open(package.c_str(), ZIP_RDONLY, nullptr));
    zip_stat_t status;
    if (!open->archive || zip_stat(open->archive.get(), entry.c_str(), 0, &status) != 0) {
        return;
    }
    // Opens by the index that zip_stat found, which saves a second search by name.
    open->file.reset(zip_fopen_index(open->archive.get(), status.index, 0));
    if (!open->file) {
        return;
    }
    // This is the uncompressed size, matching the bytes that zip_fread delivers.
    AndroidInputStreamLength = static_cast<std::int64_t>(status.size);
    AndroidInputStream = [open](std::span<char> target) {
        const zip_int64_t count = zip_fread(open->file.get(), target.data(), target.size());
        // zip_fread reports an error as a negative count, which must not reach the position; 0 is
        // the end of the entry.
        if (count < 0) {
            throw std::runtime_error(zip_file_strerror(open->file.get()));
        }
        return static_cast<int>(count);
    };
}

int AndroidAssetStream::ReadInto(std::span<char> target) {
    const int count = AndroidInputStream(target);
    AndroidInputStreamPostion += count;
    return count;
}

}  // namespace dralm
