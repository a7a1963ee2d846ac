#pragma once

#include <map>

#include "engine/core/OrderedMap.h"
#include "frame/pools/ClassObjectPool.h"
#include "frame/resources/AssetBundleConfig.h"
#include "frame/resources/ResourceItem.h"
#include "frame/root/Singleton.h"

namespace dralm {

/// One loaded bundle.
struct AssetBundleItem {
    std::shared_ptr<AssetBundle> assetBundle;
    int RefCount = 0;

    void Reset() { *this = {}; }
};

/// Knows which bundle holds which asset, and keeps a bundle loaded while it is referenced. Paths
/// and bundle names are keyed by their CRC-32.
class AssetBundleManager : public GlimtSingleton<AssetBundleManager> {
public:
    static constexpr const char* m_ABConfigABName = "assetbundleconfig_bytes";
    static constexpr const char* Folder = "/AssetBundle/";
    static std::string ABLoadPath();

    /// False, with an error in the log, when the configuration is missing or damaged.
    bool LoadAssetBundleConfig();

    /// The item of the key, with its bundle and all that it depends on loaded.
    std::shared_ptr<ResourceItem> LoadResouceAssetBundle(std::uint32_t crc);
    /// Gives back exactly the references that the item took.
    void ReleaseAssetBundle(const std::shared_ptr<ResourceItem>& item);
    std::shared_ptr<ResourceItem> FindResourceItme(std::uint32_t crc) const;

    /// Counts one reference. A file that failed once is not tried again.
    std::shared_ptr<AssetBundle> LoadAssetBundle(const std::string& name);
    void UnloadAssetBundle(const std::string& name);

private:
    void HoldDependencies(ResourceItem& item, const std::vector<std::string>& names);

    AssetBundleConfig m_config;
    OrderedMap<std::uint32_t, std::shared_ptr<ResourceItem>> m_AssetBundleConfigDic;
    std::map<std::uint32_t, std::shared_ptr<AssetBundleItem>> m_AssetBundleItemDic;
    std::shared_ptr<ClassObjectPool<AssetBundleItem>> m_AssetBundleItemPool =
        std::make_shared<ClassObjectPool<AssetBundleItem>>(0);
};

}  // namespace dralm
