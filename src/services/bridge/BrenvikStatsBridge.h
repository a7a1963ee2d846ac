#pragma once

#include "services/bridge/HostBridge.h"

namespace dralm {

/// The publisher's analytics on the host, which also hold its online configuration.
class BrenvikStatsBridge final : public HostBridge {
public:
    static BrenvikStatsBridge& getInstance();

    BrenvikStatsBridge();

    void initOnlineConfig() const;
    std::string getConfigParamsJson(const std::string& key) const;
    void onEvent(const std::string& eventName, const std::string& label) const;
    void onEventWithAttributes(const std::string& eventName, const std::string& json) const;
};

}  // namespace dralm
