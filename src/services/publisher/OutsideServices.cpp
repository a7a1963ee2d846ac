#include "services/publisher/OutsideServices.h"

#include "engine/platform/Host.h"
#include "engine/scene/Operations.h"

namespace dralm {

DRALM_COMPONENT(DesignStatsService);
DRALM_COMPONENT(AttributionService);

void DesignStatsService::Launch(const std::string& build, const std::string& gameKey,
                                const std::string& secretKey) const {
    HostObject(Name).Call("launch", build, gameKey, secretKey);
}

void AttributionService::TrackEvent(const std::string& eventToken) {
    HostObject(Name).Call("trackEvent", eventToken);
}

void AttributionService::Expose(Operations& operations) {
    operations("OnLog", this, &AttributionService::OnLog);
    operations("OnAttributionChanged", this, &AttributionService::OnAttributionChanged);
}

void AttributionService::Start(Config config) {
    m_config = std::move(config);
    const HostObject service(Name);
    service.Call("readDeviceIds");
    service.Call("start", m_config.appToken, m_config.environment, m_config.suppressLog,
                 m_config.appSecret, m_config.appInfo);
}

}  // namespace dralm
