// The list of everything that can be loaded from bundles.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dralm {

struct ABBase {
    std::string Path;  // by which the game asks
    std::uint32_t Crc = 0;
    std::string ABName;
    std::string AssetName;
    std::vector<std::string> ABDependce;
};

struct AssetBundleConfig {
    std::vector<ABBase> ABList;

    std::string Encode() const;
    /// Nothing for damaged bytes.
    static std::optional<AssetBundleConfig> Decode(std::string_view bytes);
};

}  // namespace dralm
