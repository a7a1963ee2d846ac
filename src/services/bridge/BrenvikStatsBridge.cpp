/*
 * Sends statistics to the host and reads configuration values from it, writing to the log around
 * the calls. All calls go through one shared object, whose host class is named in the settings. If
 * the host lacks that class, events are dropped and a configuration value comes back as an empty
 * text, though the log lines still appear.
 */
#include "services/bridge/BrenvikStatsBridge.h"

#include "engine/platform/Settings.h"
#include "frame/root/Singleton.h"

namespace dralm {

BrenvikStatsBridge& BrenvikStatsBridge::getInstance() {
    return Singleton<BrenvikStatsBridge>::Instance();
}

// The settings are read once, when the object is made; a later change of the class name has no
// effect on it.
BrenvikStatsBridge::BrenvikStatsBridge() : HostBridge(Settings::Text("stats_bridge_class")) {}

void BrenvikStatsBridge::initOnlineConfig() const {
    Log::Info("initOnlineConfig strat");
    Call("initOnlineConfig");
    Log::Info("initOnlineConfig end");
}

// The host is asked each time and nothing is cached. The value is written to the log in full.
std::string BrenvikStatsBridge::getConfigParamsJson(const std::string& key) const {
    Log::Info("getConfigParamsJson strat");
    const std::string value = Ask<std::string>("getConfigParamsJson", key);
    Log::Info("getConfigParamsJson end value:" + value);
    return value;
}

void BrenvikStatsBridge::onEvent(const std::string& eventName, const std::string& label) const {
    Log::Info("onEvent " + eventName);
    Call("onEvent", eventName, label);
}

void BrenvikStatsBridge::onEventWithAttributes(const std::string& eventName,
                                               const std::string& json) const {
    Log::Info("onEventWithAttributes " + eventName);
    Call("onEventWithAttributes", eventName, json);
}

}  // namespace dralm
