/*
 * Supplies the default wording of the game's reports. Each default builds an event name, with
 * parameters where there are some, and hands them to the virtual CustomEvent, which the derived
 * adapter must provide. An adapter may therefore override a single report and leave the others to
 * become events.
 */
#include "services/analytics/GameDataSDKBase.h"

#include "engine/core/Format.h"

namespace dralm {

std::string EventArgs::ValueText() const {
    // Handles whichever type the variant holds. The test has to be if constexpr, so that ToText is
    // not compiled for monostate, the absent value.
    const auto toText = []<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return std::string();
        } else {
            return ToText(value);
        }
    };
    return std::visit(toText, m_evtValue);
}

std::string EventArgs::ToString() const {
    return Format("EventArg: Key = {0}   Value = {1}", m_evtKey, ValueText());
}

JsonObject::Values GameDataSDKBase::GetEventArgsDictionary(const EventArgsList& args) const {
    JsonObject::Values dictionary;
    for (const EventArgs& argument : args) {
        if (!argument.m_evtKey.empty()) {
            // Adds the value as it is held, not its text from ValueText.
            dictionary.Add(argument.m_evtKey, argument.m_evtValue);
        }
    }
    return dictionary;
}

void GameDataSDKBase::OnLevelUp(int level) {
    CustomEvent("level_up", {{"level", level}});
}

void GameDataSDKBase::OnAdBegin(const std::string& adScene, const std::string& reason,
                                const std::string& adSDKName) {
    CustomEvent("ad_begin", {{"ad_scene", adScene}, {"ad_reason", reason}, {"ad_sdk", adSDKName}});
}

void GameDataSDKBase::OnAdFinished(const std::string& adScene, const std::string& adSDKName) {
    CustomEvent("ad_finished", {{"ad_scene", adScene}, {"ad_sdk", adSDKName}});
}

void GameDataSDKBase::OnAdFailed(const std::string& adScene, const std::string& failedReason,
                                 const std::string& adSDKName) {
    CustomEvent("ad_failed",
                {{"ad_scene", adScene}, {"failed_reason", failedReason}, {"ad_sdk", adSDKName}});
}

void GameDataSDKBase::OnAdClick(const std::string& adScene, const std::string& sdkName) {
    CustomEvent("ad_click", {{"ad_scene", adScene}, {"ad_sdk", sdkName}});
}

void GameDataSDKBase::OnUnlockItem(const std::string& itemID) {
    CustomEvent("unlock_item", {{"itme_id", itemID}});
}

void GameDataSDKBase::OnLevelStart(const std::string& levelID) {
    CustomEvent("LevelStart", {{"level", levelID}});
}

// The level is text here, but a number in level_up.
void GameDataSDKBase::OnLevelCompleted(const std::string& levelID, int score) {
    CustomEvent("LevelCompleted", {{"level", levelID}, {"score", score}});
}

void GameDataSDKBase::OnStartGameWithRole(int roleID) {
    // The id is part of the event's name, so role 3 gives Use_Role_In_Game_3 and each role becomes
    // an event of its own.
    CustomEvent(Format("Use_Role_In_Game_{0}", roleID));
}

void GameDataSDKBase::OnStartGameWithVehicle(int vehicleID) {
    CustomEvent(Format("Use_Vehicle_In_Game_{0}", vehicleID));
}

}  // namespace dralm
