/*
 * Clones object trees from loaded assets and keeps released clones for the next request of the
 * same path. Each clone has a record, found by the clone's id in m_ObjectItemDic and, while it
 * waits, under the path's checksum in m_ObjectPoolDic. A request takes a waiting clone first and
 * otherwise loads the asset, at once or through FinishAsync, and registers a new clone.
 * ReleaseObject lets the record wait or drops it, and the asset's reference count follows: down
 * when a clone starts to wait, up when it is taken again.
 */
#include "frame/pools/ObjectManager.h"

#include "engine/core/Crc32.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/Transform.h"
#include "frame/clock/TimersManager.h"
#include "frame/log/Debugger.h"
#include "frame/pools/FxPathBase.h"
#include "frame/resources/ResourceManager.h"

namespace dralm {
namespace {

constexpr Vec3 OutOfSight{0, -100, 0};

// Null when nothing is loaded or the asset is of another kind, so callers also use it to test
// whether a load succeeded.
Ref<SceneObject> TemplateOf(const ObjectItem& record) {
    const auto asset = record.m_ResItem
                           ? std::dynamic_pointer_cast<TemplateAsset>(record.m_ResItem->m_Obj)
                           : nullptr;
    return asset ? asset->root : nullptr;
}

void PlaceBelow(SceneObject& object, Ref<Transform> parent, const Vec3& position) {
    object.SetParent(parent ? &parent->Object() : nullptr);
    // Set after the parent, because the position is relative to it.
    object.GetTransform().SetLocalPosition(position);
}

}  // namespace

DRALM_COMPONENT(ObjectManager);

void ObjectManager::Describe(Fields& fields) {
    fields("RecyclePoolTrs", RecyclePoolTrs);
}

// NewRecord calls this each time, so the pool exists however early the first request comes.
void ObjectManager::Init() {
    m_ResourceObjClassPool = GetOrCreatClassPool<ObjectItem>(100);
}

Ref<SceneObject> ObjectManager::InstantiateObject(const std::string& path, bool bClear) {
    // A path of "-" means no object, like an empty one.
    if (path.empty() || path == "-") {
        return {};
    }
    // A waiting clone spares the load. Its record keeps the bClear that it was made with, whatever
    // this call asks for.
    if (const RecordPtr waiting = GetObjectFromPool(Crc32::GetCrc32(path))) {
        return waiting->m_CloneObj;
    }
    const RecordPtr record = NewRecord(path, bClear);
    if (!ResourceManager::Instance()->LoadResource(path, record) || !TemplateOf(*record)) {
        Debugger::Log("[vrom]ObjectManager实例化物体失败,path:{0}", path);
        Discard(record);
        return {};
    }
    // The clone appears below the scene until the caller places it.
    Register(record, Instantiate(TemplateOf(*record), OutOfSight, Quat()));
    return record->m_CloneObj;
}

Ref<SceneObject> ObjectManager::InstantiateObject(int fxType) {
    return InstantiateObject(FxPathBase::GetFxPath(fxType));
}

std::int64_t ObjectManager::InstantiateObjectAsync(const std::string& path,
                                                   OnAsyncObjFinish<Ref<SceneObject>> dealFinish,
                                                   LoadResPriority priority, LoadParams params,
                                                   bool bClear) {
    if (path.empty()) {
        return 0;
    }
    if (const RecordPtr waiting = GetObjectFromPool(Crc32::GetCrc32(path))) {
        // Copied before the callback, which may release the clone and so have the record reset.
        const std::int64_t guid = waiting->m_Guid;
        // Runs before this method returns, so the callback cannot rely on the caller having the
        // guid yet.
        dealFinish(path, waiting->m_CloneObj, params);
        return guid;
    }
    const std::int64_t guid = ResourceManager::Instance()->CreatGuid();
    const RecordPtr record = NewRecord(path, bClear);
    record->m_DealFinish = std::move(dealFinish);
    record->m_params = std::move(params);
    record->m_Guid = guid;
    // Entered before the load is requested, so that FinishAsync finds the entry to erase even if
    // the load ends at once.
    m_AsyncResObjs[guid] = record;
    ResourceManager::Instance()->AsyncLoadResource(path, record,
                                                   {this, &ObjectManager::FinishAsync}, priority);
    return guid;
}

void ObjectManager::FinishAsync(const std::string& path, RecordPtr record, const LoadParams&) {
    m_AsyncResObjs.erase(record->m_Guid);
    // Discard resets the record, and the callback may lead there too, so the callback and its
    // parameters are used from a copy.
    const ObjectItem request = *record;
    Ref<SceneObject> clone;
    if (TemplateOf(request)) {
        clone = Instantiate(TemplateOf(request));
        Register(record, clone);
    } else {
        Log::Error("异步资源加载的资源为空：" + path);
        Discard(record);
    }
    // A failed load is reported as well, with a null clone.
    request.m_DealFinish(path, clone, request.m_params);
}

void ObjectManager::CancleLoad(std::int64_t guid) {
    if (!IsingAsyncLoad(guid)) {
        return;
    }
    const RecordPtr record = m_AsyncResObjs.at(guid);
    ResourceManager::Instance()->CancleLoad(record);
    // While the loader still waits for the record it stays entered. Recycling it now could give it
    // to another request while the load still refers to it.
    if (!ResourceManager::Instance()->IsWaiting(record)) {
        m_AsyncResObjs.erase(guid);
        Discard(record);
    }
}

bool ObjectManager::IsObjectManagerCreat(Ref<SceneObject> obj) const {
    return obj && m_ObjectItemDic.contains(obj->Id());
}

// Ends the use of a clone: it either waits for the next request or, when enough others of its path
// wait, has its resource released and its record dropped. An object that was not made here is
// simply destroyed.
void ObjectManager::ReleaseObject(Ref<SceneObject> obj, int maxCacheCount, bool destoryCache,
                                  bool recycleParent) {
    if (!obj) {
        return;
    }
    if (!IsObjectManagerCreat(obj)) {
        Debugger::Log("[vrom]{0}对象不是ObjectManager创建的!", obj->Name());
        Destroy(obj);
        return;
    }
    const RecordPtr record = m_ObjectItemDic.at(obj->Id());
    // A second release would queue the record twice, and two later requests would get the same
    // clone.
    if (record->m_Already) {
        Debugger::LogError("[vrom]该对象已经放回对象池了，检测自己是否清空引用!:{0}", obj->Name());
        return;
    }
    // The limit counts clones that already wait: with 1, the first released clone stays and the
    // second is dropped. 0 keeps none, and a negative number sets no limit.
    if (maxCacheCount >= 0 && std::ssize(m_ObjectPoolDic[record->m_Crc]) >= maxCacheCount) {
        // Must come before Discard, which resets the record that this call works from.
        ResourceManager::Instance()->ReleaseResouce(record, destoryCache);
        Discard(record);
        return;
    }
    // With recycleParent the clone is moved below the pool's transform and its active flag is left
    // alone; otherwise it is switched off where it is.
    if (recycleParent) {
        PlaceBelow(*obj, RecyclePoolTrs, {});
    } else {
        obj->SetActive(false);
    }
    record->m_Already = true;
    m_ObjectPoolDic[record->m_Crc].push_back(record);
    // A waiting clone does not count as a user of the asset; GetObjectFromPool counts it again.
    ResourceManager::Instance()->DecreaseResoucerRef(record);
}

void ObjectManager::PreloadStageObject(const std::string& path, int count, bool clear) {
    std::vector<Ref<SceneObject>> clones;
    // All clones are held before the first is released. Releasing each at once would let the next
    // round take the same one again. With 2 already waiting and a count of 5, only 3 are made.
    for (int i = 0; i < count; ++i) {
        clones.push_back(InstantiateObject(path, clear));
    }
    for (const Ref<SceneObject>& clone : clones) {
        ReleaseObject(clone);
    }
}

ObjectManager::RecordPtr ObjectManager::GetObjectFromPool(std::uint32_t crc) {
    // Takes the clone that has waited longest. Looking up an unknown checksum leaves an empty
    // queue behind, which ClearCache removes.
    for (std::deque<RecordPtr>& waiting = m_ObjectPoolDic[crc]; !waiting.empty();) {
        const RecordPtr record = waiting.front();
        waiting.pop_front();
        if (!record->m_CloneObj) {
            Discard(record);  // it went with its scene
            continue;
        }
        // The cache may have dropped the template while a clone that is not to be cleared waited.
        if (ResourceManager::Instance()->AssetDic.contains(crc)) {
            ResourceManager::Instance()->IncreaseResouceRef(record);
        } else {
            ResourceManager::Instance()->LoadResource(record->m_ResItem->m_AssetName, record);
        }
        record->m_CloneObj->SetParent({});
        record->m_Already = false;
        return record;
    }
    return nullptr;
}

void ObjectManager::ClearPoolObject(std::uint32_t crc) {
    // Records made without bClear keep their clones through a clearing.
    std::erase_if(m_ObjectPoolDic[crc], [this](const RecordPtr& record) {
        if (!record->m_bClear) {
            return false;
        }
        Destroy(record->m_CloneObj);
        Discard(record);
        return true;
    });
}

void ObjectManager::ClearCache() {
    for (const auto& [crc, waiting] : m_ObjectPoolDic) {
        // The key exists already, so this call adds nothing to the map during the walk; emptied
        // queues are erased only afterwards.
        ClearPoolObject(crc);
    }
    std::erase_if(m_ObjectPoolDic, [](const auto& entry) { return entry.second.empty(); });
}

void ObjectManager::CreateFx(const std::string& path, Ref<Transform> parent, const Vec3& pos) {
    const Ref<SceneObject> clone = PlaceFx(path, parent, pos);
    if (const auto particles = clone ? clone->GetComponentInChildren<ParticleSystem>() : nullptr) {
        particles->Play();
    }
}

void ObjectManager::CreateFx(int fxType, Ref<Transform> parent, const Vec3& pos) {
    CreateFx(FxPathBase::GetFxPath(fxType), parent, pos);
}

void ObjectManager::CreateFxDelayDelete(const std::string& path, Ref<Transform> parent,
                                        const Vec3& pos, const CloneCallback& afterCreate,
                                        Action onDestroy) {
    const Ref<SceneObject> clone = PlaceFx(path, parent, pos);
    if (!clone) {
        return;
    }
    afterCreate(clone);
    if (const auto particles = clone->GetComponentInChildren<ParticleSystem>()) {
        particles->Play();
        // The clone is released after one duration of its particle system, and onDestroy runs once
        // that is done. The limit of 1 keeps at most one such clone per path waiting.
        TimersManager::SetTimer(this, particles->Duration(), Action(this, [this, clone, onDestroy] {
                                    ReleaseObject(clone, 1);
                                    onDestroy();
                                }));
    }
}

void ObjectManager::CreateFxDelayDelete(int fxType, Ref<Transform> parent, const Vec3& pos,
                                        const CloneCallback& afterCreate, Action onDestroy) {
    CreateFxDelayDelete(FxPathBase::GetFxPath(fxType), parent, pos, afterCreate,
                        std::move(onDestroy));
}

Ref<SceneObject> ObjectManager::PlaceFx(const std::string& path, Ref<Transform> parent,
                                        const Vec3& pos) {
    const Ref<SceneObject> clone = InstantiateObject(path);
    if (clone) {
        PlaceBelow(*clone, parent, pos);
        // A clone from the pool may still have the rotation of its last use.
        clone->GetTransform().SetLocalRotation({});
    }
    return clone;
}

ObjectManager::RecordPtr ObjectManager::NewRecord(const std::string& path, bool bClear) {
    Init();
    // The pool hands records out as they were returned, so this relies on Discard having reset
    // them.
    const RecordPtr record = m_ResourceObjClassPool->Spawn();
    record->m_Crc = Crc32::GetCrc32(path);
    record->m_bClear = bClear;
    return record;
}

void ObjectManager::Register(const RecordPtr& record, Ref<SceneObject> clone) {
    record->m_CloneObj = clone;
    // Kept beside the clone, so that Discard can still erase the entry after the clone has gone
    // with its scene.
    record->m_cloneId = clone->Id();
    m_ObjectItemDic[clone->Id()] = record;
}

// Takes its own handle, because erasing the entries may drop the others. The reset comes before
// the recycling, since the pool does not clean records itself.
void ObjectManager::Discard(RecordPtr record) {
    m_ObjectItemDic.erase(record->m_cloneId);
    record->Reset();
    m_ResourceObjClassPool->Recycle(record);
}

}  // namespace dralm
