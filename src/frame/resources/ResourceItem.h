// The records that the bundle manager, the resource cache and the object pools share.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/scene/Component.h"

namespace dralm {

/// One asset that can be loaded from a bundle.
struct ResourceItem {
    std::uint32_t m_Crc = 0;
    std::string m_AssetName;
    std::string m_ABName;
    std::vector<std::string> m_DependAssetBundle;
    std::shared_ptr<AssetBundle> m_AssetBundle;
    std::vector<std::string> m_heldBundles;  // those on which it has taken a reference
    std::shared_ptr<Asset> m_Obj;
    double m_LastUseTime = 0;
    bool m_Clear = true;  // ClearCache may destroy it

    int RefCount() const { return m_RefCount; }
    /// A count below zero is stored and logged.
    void SetRefCount(int count);

private:
    int m_RefCount = 0;
};

DRALM_ENUM(LoadResPriority, RES_HIGHT = 0, RES_MIDDLE = 1, RES_SLOW = 2, RES_NUM = 3);

/// What a caller of an asynchronous load gets back untouched.
struct LoadParams {
    std::any m_Param1;
    std::any m_Param2;
    std::any m_Param3;
};

/// Hears the path and the result, which is empty when the load failed.
template <class Result>
using OnAsyncObjFinish = Callback<void(const std::string& path, Result, const LoadParams&)>;

/// The record of one clone that the object pools made.
struct ObjectItem {
    std::uint32_t m_Crc = 0;
    std::shared_ptr<ResourceItem> m_ResItem;
    Ref<SceneObject> m_CloneObj;
    std::uint64_t m_cloneId = 0;  // still known once the clone is gone
    bool m_bClear = true;
    std::int64_t m_Guid = 0;  // of the asynchronous request that made it
    bool m_Already = false;   // it waits in a pool
    OnAsyncObjFinish<Ref<SceneObject>> m_DealFinish;
    LoadParams m_params;

    void Reset() { *this = {}; }
};

using OnAsyncFinsih = OnAsyncObjFinish<std::shared_ptr<ObjectItem>>;

}  // namespace dralm
