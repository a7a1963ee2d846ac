#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dralm {

/// Flags for the services that a design event is meant for.
enum class BrenvikLogType : std::int32_t {
    PublisherStats = 1,
    DesignStats = 2,
    Attribution = 4,
    SocialStats = 8,
    StoreStats = 16,
    BrenvikSdk = 32,
};

/// The events that the attribution service could be told of. None has been given a token, so none
/// is sent.
namespace AttributionTokens {
inline constexpr const char* SecondDay = "";
inline constexpr const char* Review = "";
inline constexpr const char* LevelFinished = "";
inline constexpr const char* TenLevelsFinished = "";
inline constexpr const char* VideoShown = "";
inline constexpr const char* InterstitialShown = "";
inline constexpr const char* Advrecovery = "";
inline constexpr const char* InterAndVideo24 = "";
inline constexpr const char* Video24 = "";
}  // namespace AttributionTokens

/// Where a player came from.
struct BrenvikAttributionData {
    std::string trackerToken;
    std::string adgroup;
    std::string creative;
    std::string adid;
    std::string clickLabel;
    std::string network;
    std::string trackerName;

    /// Takes the members that it knows, if the text is a JSON object.
    static BrenvikAttributionData FromJson(const std::string& json);
    std::string ToJson() const;
};

/// Starts the publisher's online configuration and its two outside services, and reports to them.
class BrenvikAnalyticsManager final : public Component {
public:
    static Ref<BrenvikAnalyticsManager> Instance();

    /// The words of an event, joined by colons.
    static std::string GetString(const std::string& sort, const std::string& type,
                                 const std::string& position, const std::string& extra = "");

    void Init();
    void InitStatsBridge();
    void InitDesignStats();
    void InitAttribution();

    // These are switched off in this game.
    void InitSocialStats() {}
    void LogFirstDeviceInfo() {}
    void DesignEvent(BrenvikLogType /*logType*/, const std::string& /*sort*/,
                     const std::string& /*type*/, const std::string& /*position*/,
                     bool /*onlyFirst*/ = false, const std::string& /*extra*/ = "") {}

    /// An empty token sends nothing.
    void AttributionLogEventToken(const std::string& eventToken);
    void AttributionChangedCallback(const std::string& attribution);
    void ReceiveAttributionData(const std::string& json);
    void BrenvikEventLog(const std::string& sort, const std::string& type,
                         const std::string& position, const std::string& extra);

private:
    static inline Ref<BrenvikAnalyticsManager> s_instance;
};

}  // namespace dralm
