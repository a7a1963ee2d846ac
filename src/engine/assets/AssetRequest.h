#pragma once

#include <memory>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/core/Callback.h"

namespace dralm {

/// An asset that is loaded at the start of the next frame.
class AssetRequest final : public AsyncOperation {
public:
    static std::shared_ptr<AssetRequest> Start(Callback<std::shared_ptr<Asset>()> load);

    /// Null until done, and when there is no such asset.
    const std::shared_ptr<Asset>& Result() const { return m_result; }

private:
    friend class AssetRequestQueue;

    Callback<std::shared_ptr<Asset>()> m_load;
    std::shared_ptr<Asset> m_result;
};

}  // namespace dralm
