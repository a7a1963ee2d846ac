#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"

namespace dralm {

/// Baked assets packed into one file with a checksum. It is unloaded when its last holder lets go.
class AssetBundle {
public:
    /// File names with their extensions, and their bytes.
    using Files = std::map<std::string, std::string>;

    static std::string Pack(const Files& files);
    /// Null for bytes that are not a whole, undamaged bundle.
    static std::shared_ptr<AssetBundle> FromBytes(std::string_view bytes);
    static std::shared_ptr<AssetBundle> FromFile(const std::string& path);

    /// Null when the bundle has no such asset. A damaged one is logged.
    std::shared_ptr<Asset> Load(const std::string& name, const AssetType& type);
    template <class T> std::shared_ptr<T> Load(const std::string& name) {
        return std::dynamic_pointer_cast<T>(Load(name, AssetType::Of<T>()));
    }
    template <class T> std::vector<std::shared_ptr<T>> LoadAll() {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& name : Names(T::Extension)) {
            if (auto asset = Load<T>(name)) {
                assets.push_back(std::move(asset));
            }
        }
        return assets;
    }

    /// The bytes of a file; null when there is none.
    const std::string* Find(const std::string& file) const;
    /// The names of the assets with that extension.
    std::vector<std::string> Names(std::string_view extension) const;

private:
    Files m_files;
    std::map<std::string, std::shared_ptr<Asset>> m_loaded;
};

}  // namespace dralm
