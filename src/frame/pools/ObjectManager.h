#pragma once

#include <deque>
#include <map>
#include <typeindex>

#include "frame/pools/ClassObjectPool.h"
#include "frame/resources/ResourceItem.h"
#include "frame/root/Singleton.h"

namespace dralm {

/// For a component that wants to hear that its object was recycled.
class PoolItem : public Component {
public:
    virtual void OnRecycled() = 0;
};

/// Pools of clones of the templates in the resource cache, and the registry of class pools.
class ObjectManager : public GlimtSingleton<ObjectManager> {
public:
    using RecordPtr = std::shared_ptr<ObjectItem>;
    using CloneCallback = Callback<void(Ref<SceneObject>)>;

    void Describe(Fields& fields) override;
    void Init();

    /// A pool that exists already keeps its own maximum.
    template <class T> std::shared_ptr<ClassObjectPool<T>> GetOrCreatClassPool(int maxcount) {
        std::shared_ptr<void>& pool = m_ClassPoolDic[typeid(T)];
        if (!pool) {
            pool = std::make_shared<ClassObjectPool<T>>(maxcount);
        }
        return std::static_pointer_cast<ClassObjectPool<T>>(pool);
    }

    /// A waiting clone, shown or hidden as it was parked, or else a new one.
    Ref<SceneObject> InstantiateObject(const std::string& path, bool bClear = true);
    Ref<SceneObject> InstantiateObject(int fxType);
    /// Returns the request's id.
    std::int64_t InstantiateObjectAsync(const std::string& path,
                                        OnAsyncObjFinish<Ref<SceneObject>> dealFinish,
                                        LoadResPriority priority, LoadParams params = {},
                                        bool bClear = true);
    /// Only a request whose load has not begun can be cancelled.
    void CancleLoad(std::int64_t guid);
    bool IsingAsyncLoad(std::int64_t guid) const { return m_AsyncResObjs.contains(guid); }
    bool IsObjectManagerCreat(Ref<SceneObject> obj) const;

    /// Parks the clone while fewer than `maxCacheCount` wait (always, when that is negative), and
    /// destroys it otherwise. It is parked below RecyclePoolTrs, or else hidden where it is.
    void ReleaseObject(Ref<SceneObject> obj, int maxCacheCount = 0, bool destoryCache = false,
                       bool recycleParent = true);
    /// Leaves the template in the resource cache.
    void PreloadStageObject(const std::string& path, int count = 1, bool clear = false);
    RecordPtr GetObjectFromPool(std::uint32_t crc);
    void ClearPoolObject(std::uint32_t crc);
    void ClearCache();

    void CreateFx(const std::string& path, Ref<Transform> parent, const Vec3& pos);
    void CreateFx(int fxType, Ref<Transform> parent, const Vec3& pos);
    /// Releases the effect again when its duration is over.
    void CreateFxDelayDelete(const std::string& path, Ref<Transform> parent, const Vec3& pos,
                             const CloneCallback& afterCreate = {}, Action onDestroy = {});
    void CreateFxDelayDelete(int fxType, Ref<Transform> parent, const Vec3& pos,
                             const CloneCallback& afterCreate = {}, Action onDestroy = {});

    Ref<Transform> RecyclePoolTrs;

private:
    RecordPtr NewRecord(const std::string& path, bool bClear);
    void Register(const RecordPtr& record, Ref<SceneObject> clone);
    void Discard(RecordPtr record);
    void FinishAsync(const std::string& path, RecordPtr record, const LoadParams&);
    Ref<SceneObject> PlaceFx(const std::string& path, Ref<Transform> parent, const Vec3& pos);

    std::map<std::uint32_t, std::deque<RecordPtr>> m_ObjectPoolDic;  // oldest first
    std::map<std::uint64_t, RecordPtr> m_ObjectItemDic;              // by the clone's id
    std::shared_ptr<ClassObjectPool<ObjectItem>> m_ResourceObjClassPool;
    std::map<std::int64_t, RecordPtr> m_AsyncResObjs;
    std::map<std::type_index, std::shared_ptr<void>> m_ClassPoolDic;
};

}  // namespace dralm
