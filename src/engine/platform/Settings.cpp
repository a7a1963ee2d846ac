/*
 * Holds the settings file as one JSON object per run, loaded by the first access if Load was not
 * called before. Overrides change only this copy in memory.
 */
#include "engine/platform/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/platform/App.h"

namespace dralm::Settings {
namespace {

PerRun<nlohmann::json> g_settings;

nlohmann::json& Member(const std::string& name) {
    Load();
    // Looking up a missing name adds it as null, which matches no type that the readers test for.
    return (*g_settings)[name];
}

}  // namespace

void Load() {
    if (g_settings->is_object()) {
        return;
    }
    const auto text = Files::Read(App::SettingsFile());
    if (!text) {
        throw std::runtime_error("cannot read the settings file " + App::SettingsFile());
    }
    *g_settings = nlohmann::json::parse(*text, nullptr, false);
    if (!g_settings->is_object()) {
        throw std::runtime_error(App::SettingsFile() + " is not a JSON object");
    }
}

std::string Text(const std::string& name) {
    return Member(name).is_string() ? Member(name).get<std::string>() : "";
}

int Number(const std::string& name) {
    return Member(name).is_number() ? TruncateToInt(Member(name).get<double>()) : 0;
}

bool Flag(const std::string& name) {
    return Member(name) == true;
}

void Override(const std::string& name, const std::string& json) {
    // Text needs its own quotes, as in "\"abc\"". Malformed JSON throws before the member is
    // touched.
    Member(name) = nlohmann::json::parse(json);
}

}  // namespace dralm::Settings
