#include "services/publisher/BrenvikAnalyticsManager.h"

#include "services/bridge/BrenvikSDKAdapter.h"
#include "services/bridge/BrenvikStatsBridge.h"
#include "services/publisher/OutsideServices.h"
#include "services/utilities/BrenvikSingleGlimtBehaviour.h"
#include "services/utilities/JsonObject.h"
#include "services/utilities/LogTool.h"
#include "services/utilities/StaticStringsKey.h"

namespace dralm {
namespace {

constexpr std::pair<const char*, std::string BrenvikAttributionData::*> AttributionFields[] = {
    {"trackerToken", &BrenvikAttributionData::trackerToken},
    {"adgroup", &BrenvikAttributionData::adgroup},
    {"creative", &BrenvikAttributionData::creative},
    {"adid", &BrenvikAttributionData::adid},
    {"clickLabel", &BrenvikAttributionData::clickLabel},
    {"network", &BrenvikAttributionData::network},
    {"trackerName", &BrenvikAttributionData::trackerName},
};

}  // namespace

BrenvikAttributionData BrenvikAttributionData::FromJson(const std::string& json) {
    JsonObject::Members members = JsonObject::Read(json).value_or(JsonObject::Members());
    BrenvikAttributionData data;
    for (const auto& [name, field] : AttributionFields) {
        data.*field = members[name];
    }
    return data;
}

std::string BrenvikAttributionData::ToJson() const {
    JsonObject::Values values;
    for (const auto& [name, field] : AttributionFields) {
        values.Add(name, this->*field);
    }
    return JsonObject::Write(values);
}

DRALM_COMPONENT(BrenvikAnalyticsManager);

Ref<BrenvikAnalyticsManager> BrenvikAnalyticsManager::Instance() {
    FindOrCreateLasting(s_instance, "BrenvikAnalyticsManager", LogKind::Warning,
                        "A BrenvikAnalyticsManager object already exists in this scene - you "
                        "should never have more than one per scene!");
    return s_instance;
}

std::string BrenvikAnalyticsManager::GetString(const std::string& sort, const std::string& type,
                                               const std::string& position,
                                               const std::string& extra) {
    return sort + ":" + type + ":" + position + (extra.empty() ? "" : ":" + extra);
}

void BrenvikAnalyticsManager::Init() {
    InitStatsBridge();
    InitDesignStats();
    InitAttribution();
}

void BrenvikAnalyticsManager::InitStatsBridge() {
    BrenvikStatsBridge::getInstance().initOnlineConfig();
}

void BrenvikAnalyticsManager::InitDesignStats() {
    Ref<DesignStatsService> service = Scenes::FindComponent<DesignStatsService>();
    if (service) {
        Log::Warning("A DesignStats object already exists in this scene");
    } else {
        service = SceneObject::Create(DesignStatsService::Name, &Object())
                      ->AddComponent<DesignStatsService>();
    }
    const std::string version = StaticStringsKey::bundleVersion();
    service->Launch(version, Settings::Text("design_stats_game_key"),
                    Settings::Text("design_stats_secret_key"));
    LogTool::DebugLog("DesignStats started, version " + version);
}

void BrenvikAnalyticsManager::InitAttribution() {
    Ref<AttributionService> service = Scenes::FindComponent<AttributionService>();
    if (!service) {
        service = CreateLasting<AttributionService>(AttributionService::Name);
    }
    service->Start({
        .appToken = StaticStringsKey::AttributionAppToken(),
        .environment = "production",
        .suppressLog = true,
        .appSecret = StaticStringsKey::AttributionAppSecret(),
        .appInfo = StaticStringsKey::AttributionAppInfo(),
        .log = [](const std::string& message) { LogTool::DebugLog(message); },
        .attributionChanged = {this, &BrenvikAnalyticsManager::AttributionChangedCallback},
    });
}

void BrenvikAnalyticsManager::AttributionLogEventToken(const std::string& eventToken) {
    if (!eventToken.empty()) {
        AttributionService::TrackEvent(eventToken);
        LogTool::DebugLog("Attribution event " + eventToken);
    }
}

void BrenvikAnalyticsManager::AttributionChangedCallback(const std::string& attribution) {
    LogTool::DebugLog("The attribution has changed");
    const std::string json = BrenvikAttributionData::FromJson(attribution).ToJson();
    LogTool::DebugLog(json);
    ReceiveAttributionData(json);
}

void BrenvikAnalyticsManager::ReceiveAttributionData(const std::string& json) {
    BrenvikSDKAdapter::Instance().ReceiveAttributionData(json);
}

void BrenvikAnalyticsManager::BrenvikEventLog(const std::string& sort, const std::string& type,
                                              const std::string& position,
                                              const std::string& extra) {
    BrenvikSDKAdapter::Instance().brenvikEventLog(sort, type, position, extra);
}

}  // namespace dralm
