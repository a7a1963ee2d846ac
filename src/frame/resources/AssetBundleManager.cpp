/*
 * Maps asset keys to bundles and counts the references on each loaded bundle.
 * LoadAssetBundleConfig has to run first, since it fills the map that FindResourceItme reads.
 * After that, LoadResouceAssetBundle takes one reference on the asset's own bundle and on each
 * bundle reached through its dependencies, and writes their names on the item. ReleaseAssetBundle
 * works from those names, so the counts balance even if the configuration was loaded again in
 * between.
 */
#include "frame/resources/AssetBundleManager.h"

#include "engine/core/Crc32.h"
#include "engine/core/Strings.h"
#include "engine/platform/App.h"
#include "frame/log/Debugger.h"
#include "frame/pools/ObjectManager.h"

namespace dralm {

DRALM_COMPONENT(AssetBundleManager);

std::string AssetBundleManager::ABLoadPath() {
    return App::AssetFolder() + Folder;
}

bool AssetBundleManager::LoadAssetBundleConfig() {
    const std::string path = ABLoadPath() + m_ABConfigABName;
    const auto bundle = AssetBundle::FromFile(path);
    if (!bundle) {
        Debugger::LogError("[vrom]初始化AssetBundle失败,配置文件不存在:{0}", path);
        return false;
    }
    const auto text = bundle->Load<TextAsset>(m_ABConfigABName);
    if (!text) {
        Debugger::LogError("[vrom]初始化AssetBundle失败,配置文件无法转成TextAsset:{0}",
                           m_ABConfigABName);
        return false;
    }
    const auto config = AssetBundleConfig::Decode(text->bytes);
    if (!config) {
        Debugger::LogError("[vrom]反序列化AssetBundleConfig失败:{0}", m_ABConfigABName);
        return false;
    }
    m_config = *config;
    // The pool can be asked for only now, as the number of rows is its maximum.
    m_AssetBundleItemPool = ObjectManager::Instance()->GetOrCreatClassPool<AssetBundleItem>(
        static_cast<int>(m_config.ABList.size()));
    m_AssetBundleConfigDic.Clear();
    for (const ABBase& row : m_config.ABList) {
        const auto item = std::make_shared<ResourceItem>();
        item->m_Crc = row.Crc;
        item->m_AssetName = row.AssetName;
        item->m_ABName = row.ABName;
        item->m_DependAssetBundle = row.ABDependce;
        m_AssetBundleConfigDic.Add(row.Crc, item);
    }
    Debugger::Log("[vrom]初始化AssetBundle成功,配置表中ab包数量:{0},游戏中ab包数量:{1}",
                  m_config.ABList.size(), m_AssetBundleConfigDic.size());
    return true;
}

std::shared_ptr<ResourceItem> AssetBundleManager::LoadResouceAssetBundle(std::uint32_t crc) {
    const auto item = FindResourceItme(crc);
    if (!item) {
        Debugger::LogError("[vrom]加载ab包失败,无法根据crc获取ab包信息,crc:{0} ", crc);
    } else if (item->m_heldBundles.empty()) {
        // An empty list of held bundles marks an item without references, so a second load of the
        // same item leaves the counts alone.
        item->m_AssetBundle = LoadAssetBundle(item->m_ABName);
        item->m_heldBundles.push_back(item->m_ABName);
        HoldDependencies(*item, item->m_DependAssetBundle);
    }
    return item;
}

void AssetBundleManager::HoldDependencies(ResourceItem& item,
                                          const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // Names already held are passed over, which also ends cycles. If A needs B and B needs A,
        // the list starts as A, B is loaded and added, and the walk through B's row finds A there
        // and stops, with one reference on each.
        if (std::ranges::count(item.m_heldBundles, name) > 0) {
            continue;
        }
        LoadAssetBundle(name);
        item.m_heldBundles.push_back(name);
        const auto row = std::ranges::find(m_config.ABList, name, &ABBase::ABName);
        if (row != m_config.ABList.end()) {
            HoldDependencies(item, row->ABDependce);
        }
    }
}

void AssetBundleManager::ReleaseAssetBundle(const std::shared_ptr<ResourceItem>& item) {
    if (!item) {
        return;
    }
    item->m_AssetBundle = nullptr;
    for (; !item->m_heldBundles.empty(); item->m_heldBundles.pop_back()) {
        UnloadAssetBundle(item->m_heldBundles.back());
    }
}

std::shared_ptr<ResourceItem> AssetBundleManager::FindResourceItme(std::uint32_t crc) const {
    return m_AssetBundleConfigDic.Contains(crc) ? m_AssetBundleConfigDic.At(crc) : nullptr;
}

std::shared_ptr<AssetBundle> AssetBundleManager::LoadAssetBundle(const std::string& name) {
    std::shared_ptr<AssetBundleItem>& entry = m_AssetBundleItemDic[Crc32::GetCrc32(name)];
    if (!entry) {
        const std::string file = ToLowerAscii(name);
        entry = m_AssetBundleItemPool->Spawn();
        entry->assetBundle =
            AssetBundle::FromBytes(Resources::ReadFile(Folder + file).value_or(""));
        if (!entry->assetBundle) {
            Debugger::LogError("[vrom]加载AssetBundle失败:{0}", ABLoadPath() + file);
        }
    }
    // Counted even when the bundle is null, so that each load is matched by one unload.
    ++entry->RefCount;
    return entry->assetBundle;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& name) {
    const auto found = m_AssetBundleItemDic.find(Crc32::GetCrc32(name));
    // The count goes down before the bundle is looked at. An entry without a bundle stays in the
    // map at any count, because LoadAssetBundle reads a file only when there is no entry.
    if (found == m_AssetBundleItemDic.end() || --found->second->RefCount > 0 ||
        !found->second->assetBundle) {
        return;
    }
    found->second->Reset();
    m_AssetBundleItemPool->Recycle(found->second);
    m_AssetBundleItemDic.erase(found);
    Debugger::Log("[vrom]回收AssetBundle:{0}", name);
}

}  // namespace dralm
