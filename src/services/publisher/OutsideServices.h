// The scene objects of the two outside services that the publisher starts. Their work is the
// host's.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dralm {

/// Analytics of design events.
class DesignStatsService final : public Component {
public:
    static constexpr const char* Name = "DesignStats";

    void Launch(const std::string& build, const std::string& gameKey,
                const std::string& secretKey) const;
};

/// Finds out which advert brought the player to the game.
class AttributionService final : public Component {
public:
    /// Of the host's class, and of the object to which it sends "OnLog" and "OnAttributionChanged".
    static constexpr const char* Name = "Attribution";

    struct Config {
        std::string appToken;
        std::string environment;
        bool suppressLog = false;
        std::string appSecret;
        std::string appInfo;
        Callback<void(const std::string&)> log;
        Callback<void(const std::string&)> attributionChanged;  // takes a JSON object
    };

    static void TrackEvent(const std::string& eventToken);

    void Expose(Operations& operations) override;
    void Start(Config config);

private:
    void OnLog(const std::string& message) { m_config.log(message); }
    void OnAttributionChanged(const std::string& json) { m_config.attributionChanged(json); }

    Config m_config;
};

}  // namespace dralm
