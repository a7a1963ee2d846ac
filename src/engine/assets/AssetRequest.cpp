#include "engine/assets/AssetRequest.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Engine.h"

namespace dralm {

class AssetRequestQueue : public Tracked {
public:
    AssetRequestQueue() { Engine::At(Phase::Messages).Add(this, &AssetRequestQueue::Serve); }

    std::vector<std::shared_ptr<AssetRequest>> waiting;

private:
    void Serve() {
        for (const auto& request : std::exchange(waiting, {})) {
            Guarded([&] { request->m_result = std::exchange(request->m_load, {})(); });
            request->Finish();
        }
    }
};

std::shared_ptr<AssetRequest> AssetRequest::Start(Callback<std::shared_ptr<Asset>()> load) {
    static PerRun<AssetRequestQueue> queue;
    const auto request = queue->waiting.emplace_back(std::make_shared<AssetRequest>());
    request->m_load = std::move(load);
    return request;
}

}  // namespace dralm
