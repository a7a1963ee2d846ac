/*
 * Holds the run's folders, language, frame rate and the two flags for the screen and for quitting.
 * OfDesktop works out an Environment from the process and its variables, and SetEnvironment stores
 * it for the getters. The setters only record a value; acting on it is left to whoever reads it.
 */
#include "engine/platform/App.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"

namespace dralm {
namespace {

struct AppState {
    Environment environment;
    int targetFrameRate = 60;
    bool keepScreenAwake = false;
    bool quitRequested = false;
};

PerRun<AppState> g_app;

// Makes an unset variable and an empty one the same, as a string must not be built from null.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

DeviceLanguage LanguageOfLocale(const std::string& locale) {
    // The region or script decides: zh_TW.UTF-8 is Traditional, while zh_CN or a bare zh is
    // Simplified.
    if (locale.starts_with("zh")) {
        for (const char* mark : {"_TW", "_HK", "_MO", "Hant"}) {
            if (locale.find(mark) != std::string::npos) {
                return DeviceLanguage::TraditionalChinese;
            }
        }
        return DeviceLanguage::SimplifiedChinese;
    }
    using enum DeviceLanguage;
    constexpr std::pair<std::string_view, DeviceLanguage> Codes[] = {
        {"fr", French},  {"de", German},  {"ja", Japanese}, {"ko", Korean},    {"pt", Portuguese},
        {"ru", Russian}, {"es", Spanish}, {"th", Thai},     {"vi", Vietnamese}};
    for (const auto& [code, language] : Codes) {
        // Compares the whole code before the first separator, so pt_BR.UTF-8 matches pt, but
        // kok_IN does not match ko.
        if (locale.substr(0, locale.find_first_of("_-.@")) == code) {
            return language;
        }
    }
    // The C and POSIX locales name no language and count as English.
    const bool english = locale.starts_with("en") || locale.starts_with("C") || locale == "POSIX";
    return english ? English : Other;
}

DeviceLanguage LanguageOfDesktop() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // LANGUAGE may list several, and only the first counts: de:en gives German. The first
        // variable that isn't empty decides, even if its language ends up as Other.
        const std::string locale = Split(Variable(name), ":").front();
        if (!locale.empty()) {
            return LanguageOfLocale(locale);
        }
    }
    return DeviceLanguage::English;
}

}  // namespace

Environment Environment::OfDesktop(const std::string& appName) {
    // On Linux this link names the running executable, so the paths do not depend on the working
    // directory. It throws when the link cannot be read.
    const std::string beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::string dataHome = Variable("XDG_DATA_HOME");
    // An unset, empty or relative value falls back to the usual folder below HOME.
    if (!dataHome.starts_with('/')) {
        dataHome = Variable("HOME") + "/.local/share";
    }
    return {beside + "/assets", dataHome + "/" + appName, beside + "/settings.json",
            LanguageOfDesktop()};
}

namespace App {

// The string getters return references into this state, so one that was kept shows the new text
// afterwards.
void SetEnvironment(Environment environment) {
    g_app->environment = std::move(environment);
}

const std::string& AssetFolder() {
    return g_app->environment.assetFolder;
}

const std::string& DataFolder() {
    return g_app->environment.dataFolder;
}

const std::string& SettingsFile() {
    return g_app->environment.settingsFile;
}

DeviceLanguage Language() {
    return g_app->environment.language;
}

int TargetFrameRate() {
    return g_app->targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    g_app->targetFrameRate = rate;
}

bool KeepsScreenAwake() {
    return g_app->keepScreenAwake;
}

void SetKeepScreenAwake(bool awake) {
    g_app->keepScreenAwake = awake;
}

void Quit() {
    g_app->quitRequested = true;
}

bool QuitRequested() {
    return g_app->quitRequested;
}

}  // namespace App
}  // namespace dralm
