#pragma once

#include <array>
#include <deque>
#include <map>

#include "frame/pools/CMapList.h"
#include "frame/resources/ResourceItem.h"

namespace dralm {

/// One caller that waits for a queued load, with an object record or for the asset itself.
struct AsyncCallBack {
    OnAsyncFinsih m_DealFinish;
    std::shared_ptr<ObjectItem> m_ResObj;
    OnAsyncObjFinish<std::shared_ptr<Asset>> m_DealObjFinish;
    LoadParams m_params;

    void Reset() { *this = {}; }
};

/// One queued load.
struct AsyncLoadResParam {
    std::vector<std::shared_ptr<AsyncCallBack>> m_CallBackList;
    std::uint32_t m_Crc = 0;
    std::string m_Path;
    bool m_Sprite = false;
    LoadResPriority m_Priority = LoadResPriority::RES_SLOW;

    void Reset() { *this = {}; }
};

/// The cache of assets from bundles. Each load counts a reference and each release takes one away.
/// An asset without references is parked, and the longest parked go when there are too many.
class ResourceManager : public GlimtSingleton<ResourceManager> {
public:
    using ItemPtr = std::shared_ptr<ResourceItem>;
    using RecordPtr = std::shared_ptr<ObjectItem>;

    static constexpr int MAXLOADRESTIME = 200000;  // a frame's work on the queues, in 100 ns
    static constexpr int MAXCACHECOUNT = 500;

    /// Starts the work on the queues.
    void Init();

    template <class T> std::shared_ptr<T> LoadResource(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path, AssetType::Of<T>()));
    }
    /// Sets the record's item and returns the record; null for an unknown key.
    RecordPtr LoadResource(const std::string& path, const RecordPtr& resObj);
    /// Leaves the asset parked, and safe from ClearCache.
    void PreloadRes(const std::string& path);

    // A cached asset is answered inside the call.
    void AsyncLoadResource(const std::string& path,
                           OnAsyncObjFinish<std::shared_ptr<Asset>> dealFinish,
                           LoadResPriority priority, bool isSprite = false, LoadParams params = {},
                           std::uint32_t crc = 0);
    void AsyncLoadResource(const std::string& path, const RecordPtr& resObj,
                           OnAsyncFinsih dealfinish, LoadResPriority priority);
    /// Withdraws the record from a load that has not begun. True when that ends the whole load.
    bool CancleLoad(const RecordPtr& res);
    /// Whether the record's callback is still to come.
    bool IsWaiting(const RecordPtr& res) const;

    /// Also destroys the record's clone.
    bool ReleaseResouce(const RecordPtr& resObj, bool destoryObj = false);
    bool ReleaseResouce(const std::shared_ptr<Asset>& obj, bool destoryObj = false);
    bool ReleaseResouce(const std::string& path, bool destoryObj = false);

    // These return the new count, and neither park nor destroy.
    int IncreaseResouceRef(std::uint32_t crc, int count = 1);
    int IncreaseResouceRef(const RecordPtr& resObj, int count = 1);
    int DecreaseResoucerRef(std::uint32_t crc, int count = 1);
    int DecreaseResoucerRef(const RecordPtr& resObj, int count = 1);

    void ClearCache();
    /// Never 0, which stands for no request.
    std::int64_t CreatGuid() { return ++m_Guid; }

    std::map<std::uint32_t, ItemPtr> AssetDic;

private:
    using LoadPtr = std::shared_ptr<AsyncLoadResParam>;

    void OnCreate() override;

    std::shared_ptr<Asset> LoadAsset(const std::string& path, const AssetType& type);
    ItemPtr Cached(std::uint32_t crc) const;
    ItemPtr Take(std::uint32_t crc, int references = 1);
    bool Cache(const std::string& path, const ItemPtr& item, const std::shared_ptr<Asset>& asset,
               int references);
    bool Release(const ItemPtr& item, const std::string& name, bool destroy);
    void DestroyItem(const ItemPtr& item, bool destroyCache);

    AsyncCallBack& Enqueue(const std::string& path, std::uint32_t crc, LoadResPriority priority,
                           bool isSprite);
    Routine WorkQueues();
    Routine Serve(LoadPtr load);
    void Forget(const LoadPtr& load);

    std::int64_t m_Guid = 0;
    std::optional<CMapList<ItemPtr>> m_NoRefrenceAssetMapList;
    ClassObjectPool<AsyncLoadResParam> m_AsyncLoadResParamPool{50};
    ClassObjectPool<AsyncCallBack> m_AsyncCallBackPool{100};
    std::array<std::deque<LoadPtr>, static_cast<int>(LoadResPriority::RES_NUM)> m_LoadingAssetList;
    std::map<std::uint32_t, LoadPtr> m_LoadingAssetDic;
    RoutineHandle m_worker;
};

}  // namespace dralm
