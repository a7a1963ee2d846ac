/*
 * Loads assets by path and keeps them in AssetDic under the CRC-32 of the path, with a reference
 * count on each item. A load first tries Take; on a miss, the bundle manager supplies the item,
 * AssetOf finds the asset and Cache stores it. Asynchronous misses go through Enqueue into one
 * queue per priority, which the routine started by Init serves one load at a time. Releases lower
 * the count, and DestroyItem then parks an unused item in the unreferenced list or destroys it.
 * The bundle configuration must be loaded before the first miss.
 */
#include "frame/resources/ResourceManager.h"

#include <algorithm>
#include <chrono>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Crc32.h"
#include "engine/core/Time.h"
#include "engine/scene/TemplateAsset.h"
#include "frame/log/Debugger.h"
#include "frame/resources/AssetBundleManager.h"

namespace dralm {
namespace {

/// The item's asset as the first of those classes that its bundle has.
std::shared_ptr<Asset> AssetOf(const std::shared_ptr<ResourceItem>& item,
                               std::initializer_list<AssetType> types) {
    if (!item || !item->m_AssetBundle) {
        return nullptr;
    }
    // An asset already on the item is returned whatever its class. Otherwise the classes are tried
    // in the order given, and the first hit ends the search.
    std::shared_ptr<Asset> asset = item->m_Obj;
    for (const AssetType& type : types) {
        asset = asset ? asset : item->m_AssetBundle->Load(item->m_AssetName, type);
    }
    return asset;
}

std::shared_ptr<Asset> AssetOfAnyClass(const std::shared_ptr<ResourceItem>& item) {
    return AssetOf(item, {AssetType::Of<TemplateAsset>(), AssetType::Of<SpriteAtlas>(),
                          AssetType::Of<Sprite>(), AssetType::Of<DataAsset>(),
                          AssetType::Of<AudioClip>(), AssetType::Of<TextAsset>()});
}

std::shared_ptr<ResourceItem> ItemWithBundle(std::uint32_t crc) {
    return AssetBundleManager::Instance()->LoadResouceAssetBundle(crc);
}

}  // namespace

DRALM_COMPONENT(ResourceManager);

void ResourceManager::OnCreate() {
    GlimtSingleton::OnCreate();
    // Take, Cache and DestroyItem all go through this list, so it has to exist before the first
    // load.
    m_NoRefrenceAssetMapList.emplace();
}

void ResourceManager::Init() {
    if (!m_worker.IsRunning()) {
        m_worker = StartRoutine(WorkQueues());
    }
}

std::shared_ptr<Asset> ResourceManager::LoadAsset(const std::string& path, const AssetType& type) {
    if (path.empty()) {
        return nullptr;
    }
    const std::uint32_t crc = Crc32::GetCrc32(path);
    // A cached asset comes back as it is, without a look at the type, and the caller owes a
    // release for the reference taken here.
    if (const ItemPtr cached = Take(crc)) {
        return cached->m_Obj;
    }
    const ItemPtr item = ItemWithBundle(crc);
    const auto asset = AssetOf(item, {type});
    Cache(path, item, asset, 1);
    return asset;
}

ResourceManager::RecordPtr ResourceManager::LoadResource(const std::string& path,
                                                         const RecordPtr& resObj) {
    if (!resObj) {
        return nullptr;
    }
    ItemPtr item = Take(resObj->m_Crc);
    if (!item) {
        item = ItemWithBundle(resObj->m_Crc);
        if (!item) {
            return nullptr;
        }
        Cache(path, item, AssetOfAnyClass(item), 1);
        // The flag is set only on a miss; records that find the item cached leave it as it is.
        item->m_Clear = resObj->m_bClear;
    }
    resObj->m_ResItem = item;
    return resObj;
}

void ResourceManager::PreloadRes(const std::string& path) {
    const std::uint32_t crc = Crc32::GetCrc32(path);
    if (path.empty() || Cached(crc)) {
        return;
    }
    const ItemPtr item = ItemWithBundle(crc);
    // Cache takes one reference and Release drops it, which parks the item at zero. ClearCache
    // then passes it over, but the trimming in Cache can still destroy it.
    if (Cache(path, item, AssetOfAnyClass(item), 1)) {
        item->m_Clear = false;
        Release(item, path, false);
    }
}

ResourceManager::ItemPtr ResourceManager::Cached(std::uint32_t crc) const {
    return AssetDic.contains(crc) ? AssetDic.at(crc) : nullptr;
}

ResourceManager::ItemPtr ResourceManager::Take(std::uint32_t crc, int references) {
    const ItemPtr item = Cached(crc);
    if (item) {
        item->SetRefCount(item->RefCount() + references);
        item->m_LastUseTime = Time::Real();
        m_NoRefrenceAssetMapList->Remove(item);
    }
    return item;
}

bool ResourceManager::Cache(const std::string& path, const ItemPtr& item,
                            const std::shared_ptr<Asset>& asset, int references) {
    if (!item || !asset) {
        Log::Error((item ? "ResouceLoad Fail :  " : "ResouceItem is null, path: ") + path);
        return false;
    }
    item->m_Obj = asset;
    // Has to come before Take, which finds the item through this map.
    AssetDic[item->m_Crc] = item;
    Take(item->m_Crc, references);
    // Released items enter at the head, so the back holds those that have waited longest. With a
    // limit of 10 and 10 items waiting, five would be destroyed and five kept.
    while (m_NoRefrenceAssetMapList->Size() >= MAXCACHECOUNT) {
        for (int i = 0; i < MAXCACHECOUNT / 2; ++i) {
            DestroyItem(m_NoRefrenceAssetMapList->Back(), true);
        }
    }
    return true;
}

bool ResourceManager::ReleaseResouce(const RecordPtr& resObj, bool destoryObj) {
    if (!resObj) {
        return false;
    }
    Destroy(resObj->m_CloneObj);
    return Release(Cached(resObj->m_Crc), resObj->m_CloneObj ? resObj->m_CloneObj->Name() : "",
                   destoryObj);
}

bool ResourceManager::ReleaseResouce(const std::shared_ptr<Asset>& obj, bool destoryObj) {
    // Paths that name one asset share it, and then the last of them in key order is released.
    const auto found = std::find_if(AssetDic.rbegin(), AssetDic.rend(),
                                    [&](const auto& entry) { return entry.second->m_Obj == obj; });
    return obj &&
           Release(found == AssetDic.rend() ? nullptr : found->second, obj->Name(), destoryObj);
}

bool ResourceManager::ReleaseResouce(const std::string& path, bool destoryObj) {
    return !path.empty() && Release(Cached(Crc32::GetCrc32(path)), path, destoryObj);
}

bool ResourceManager::Release(const ItemPtr& item, const std::string& name, bool destroy) {
    if (!item) {
        Log::Error("AssetDic里不存在改资源：" + name + "  可能释放了多次");
        return false;
    }
    item->SetRefCount(item->RefCount() - 1);
    DestroyItem(item, destroy);
    return true;
}

void ResourceManager::DestroyItem(const ItemPtr& item, bool destroyCache) {
    if (item->RefCount() > 0) {
        return;
    }
    if (!destroyCache) {
        m_NoRefrenceAssetMapList->InsertToHead(item);
        return;
    }
    m_NoRefrenceAssetMapList->Remove(item);
    AssetBundleManager::Instance()->ReleaseAssetBundle(item);
    ObjectManager::Instance()->ClearPoolObject(item->m_Crc);
    item->m_Obj = nullptr;
    Debugger::Log("[vrom]释放资源:{0},{1}", item->m_AssetName, item->m_ABName);
    AssetDic.erase(item->m_Crc);
}

int ResourceManager::IncreaseResouceRef(std::uint32_t crc, int count) {
    const ItemPtr item = Take(crc, count);
    if (!item) {
        Debugger::LogError("[vrom]增加引用计数失败,crc:{0} 找不到对应ResourceItem", crc);
    }
    return item ? item->RefCount() : 0;
}

int ResourceManager::IncreaseResouceRef(const RecordPtr& resObj, int count) {
    return resObj ? IncreaseResouceRef(resObj->m_Crc, count) : 0;
}

// Only the number changes. An item brought to zero here is neither parked nor destroyed, so it
// stays out of the trimming until a release or ClearCache takes it up.
int ResourceManager::DecreaseResoucerRef(std::uint32_t crc, int count) {
    const ItemPtr item = Cached(crc);
    if (item) {
        item->SetRefCount(item->RefCount() - count);
    }
    return item ? item->RefCount() : 0;
}

int ResourceManager::DecreaseResoucerRef(const RecordPtr& resObj, int count) {
    return resObj ? DecreaseResoucerRef(resObj->m_Crc, count) : 0;
}

void ResourceManager::ClearCache() {
    // Goes over a copy because DestroyItem erases from AssetDic, which would break a loop over the
    // map itself.
    for (const auto& [crc, item] : std::map(AssetDic)) {
        if (item->m_Clear) {
            DestroyItem(item, true);
        }
    }
}

void ResourceManager::AsyncLoadResource(const std::string& path,
                                        OnAsyncObjFinish<std::shared_ptr<Asset>> dealFinish,
                                        LoadResPriority priority, bool isSprite, LoadParams params,
                                        std::uint32_t crc) {
    crc = crc == 0 ? Crc32::GetCrc32(path) : crc;
    if (const ItemPtr item = Take(crc)) {
        dealFinish(path, item->m_Obj, params);
        return;
    }
    // The record stays empty, by which Serve knows to skip the record callback.
    Enqueue(path, crc, priority, isSprite) = {{}, {}, std::move(dealFinish), std::move(params)};
}

void ResourceManager::AsyncLoadResource(const std::string& path, const RecordPtr& resObj,
                                        OnAsyncFinsih dealfinish, LoadResPriority priority) {
    if (const ItemPtr item = Take(resObj->m_Crc)) {
        resObj->m_ResItem = item;
        dealfinish(path, resObj, {});
        return;
    }
    Enqueue(path, resObj->m_Crc, priority, false) = {std::move(dealfinish), resObj};
}

AsyncCallBack& ResourceManager::Enqueue(const std::string& path, std::uint32_t crc,
                                        LoadResPriority priority, bool isSprite) {
    // Looked up first because at() throws for a priority without a queue, before the next line
    // could leave an empty load in the map.
    std::deque<LoadPtr>& queue = m_LoadingAssetList.at(static_cast<std::size_t>(priority));
    LoadPtr& load = m_LoadingAssetDic[crc];
    // Requests for one key share a load. The first one's priority and sprite flag stand, so a
    // later request with RES_HIGHT does not move the load ahead.
    if (!load) {
        load = m_AsyncLoadResParamPool.Spawn();
        *load = {{}, crc, path, isSprite, priority};
        queue.push_back(load);
    }
    return *load->m_CallBackList.emplace_back(m_AsyncCallBackPool.Spawn());
}

bool ResourceManager::CancleLoad(const RecordPtr& res) {
    if (!IsWaiting(res)) {
        return false;
    }
    const LoadPtr load = m_LoadingAssetDic.at(res->m_Crc);
    std::deque<LoadPtr>& queue = m_LoadingAssetList[static_cast<std::size_t>(load->m_Priority)];
    // A load that has left its queue is being served, and its callers can no longer be taken off.
    if (std::ranges::count(queue, load) == 0) {
        return false;
    }
    std::erase_if(load->m_CallBackList, [&](const std::shared_ptr<AsyncCallBack>& caller) {
        if (caller->m_ResObj != res) {
            return false;
        }
        caller->Reset();
        m_AsyncCallBackPool.Recycle(caller);
        return true;
    });
    // The record's own request is gone by now, yet the answer is false while other callers keep
    // the load alive.
    if (!load->m_CallBackList.empty()) {
        return false;
    }
    std::erase(queue, load);
    m_LoadingAssetDic.erase(load->m_Crc);
    Forget(load);
    return true;
}

bool ResourceManager::IsWaiting(const RecordPtr& res) const {
    return res && m_LoadingAssetDic.contains(res->m_Crc) &&
           std::ranges::count(m_LoadingAssetDic.at(res->m_Crc)->m_CallBackList, res,
                              &AsyncCallBack::m_ResObj) > 0;
}

Routine ResourceManager::WorkQueues() {
    while (true) {
        // Searches from the first queue again after each load, so a waiting RES_HIGHT load goes
        // before whatever is left in the lower queues.
        const auto queue = std::ranges::find_if(m_LoadingAssetList,
                                                [](const auto& each) { return !each.empty(); });
        if (queue == m_LoadingAssetList.end()) {
            co_await NextFrame();
            continue;
        }
        auto serve = Serve(queue->front());
        queue->pop_front();
        co_await serve;
    }
}

Routine ResourceManager::Serve(LoadPtr load) {
    using Clock = std::chrono::steady_clock;
    // MAXLOADRESTIME counts steps of 100 nanoseconds; 200000 of them would be 20 milliseconds.
    constexpr std::chrono::nanoseconds Budget(MAXLOADRESTIME * 100);
    // Read now, since Forget resets the load before the last test.
    const bool slow = load->m_Priority == LoadResPriority::RES_SLOW;
    const ItemPtr item = ItemWithBundle(load->m_Crc);
    const auto request = AssetRequest::Start([item, sprite = load->m_Sprite] {
        return sprite ? AssetOf(item, {AssetType::Of<Sprite>()}) : AssetOfAnyClass(item);
    });
    while (!request->IsDone()) {
        co_await NextFrame();
    }
    const Clock::time_point resumed = Clock::now();  // the frames of waiting were no work
    // Callers are counted after the wait because Enqueue can add some during it, and each of them
    // gets one reference.
    Cache(load->m_Path, item, request->Result(), static_cast<int>(load->m_CallBackList.size()));
    m_LoadingAssetDic.erase(load->m_Crc);  // a callback that asks again starts a load of its own
    for (const auto& caller : load->m_CallBackList) {
        if (const RecordPtr record = caller->m_ResObj) {
            // The item is null for an unknown key and has no asset after a failed load, so the
            // callback must check both.
            record->m_ResItem = item;
            Guarded([&] { caller->m_DealFinish(load->m_Path, record, record->m_params); });
        }
        Guarded(
            [&] { caller->m_DealObjFinish(load->m_Path, request->Result(), caller->m_params); });
        caller->Reset();
        m_AsyncCallBackPool.Recycle(caller);
    }
    Forget(load);
    // A slow load gives up the rest of the frame each time; the others do so only when caching and
    // callbacks ran over the budget.
    if (slow || Clock::now() - resumed > Budget) {
        co_await NextFrame();
    }
}

void ResourceManager::Forget(const LoadPtr& load) {
    // By now the load must be out of the map and its queue, as the pool may hand the object out
    // again.
    load->Reset();
    m_AsyncLoadResParamPool.Recycle(load);
}

}  // namespace dralm
