#pragma once

#include <functional>
#include <optional>

#include "engine/platform/App.h"
#include "frame/files/ByteStream.h"

namespace dralm {

/// One asset of the app's package, read forwards only. The package is a zip file that has its
/// assets below "assets/", or, unpacked, the folder of the assets itself.
class AndroidAssetStream final : public ByteStream {
public:
    /// Throws std::system_error when the package has no such asset.
    explicit AndroidAssetStream(const std::string& fileName,
                                const std::string& package = App::AssetFolder());

    /// Known only for the kinds of file that a package stores uncompressed.
    std::int64_t Length() const override;
    std::int64_t Position() const override { return AndroidInputStreamPostion; }
    /// Skips forwards, at most to the asset's end.
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;

private:
    void OpenInFolder(const std::string& path);
    void OpenInZip(const std::string& package, const std::string& entry);
    int ReadInto(std::span<char> target) override;

    std::function<int(std::span<char>)>
        AndroidInputStream;  // owns what is open; empty when nothing is
    std::optional<std::int64_t> AndroidInputStreamLength;
    std::int64_t AndroidInputStreamPostion = 0;
};

}  // namespace dralm
