// What the running program knows about its surroundings.
#pragma once

#include <string>

#include "engine/core/Enum.h"

namespace dralm {

DRALM_ENUM(DeviceLanguage, English, SimplifiedChinese, TraditionalChinese, French, German, Japanese,
           Korean, Portuguese, Russian, Spanish, Thai, Vietnamese, Other);

/// Where one run finds and keeps its files.
struct Environment {
    std::string assetFolder;
    std::string dataFolder;
    std::string settingsFile;
    DeviceLanguage language = DeviceLanguage::English;

    /// Assets and settings beside the executable, the data folder of that name below
    /// $XDG_DATA_HOME, and the language of the locale variables.
    static Environment OfDesktop(const std::string& appName);
};

namespace App {

void SetEnvironment(Environment environment);

const std::string& AssetFolder();
/// The persistent data folder.
const std::string& DataFolder();
const std::string& SettingsFile();
DeviceLanguage Language();

/// Frames a second that the window aims for.
int TargetFrameRate();
void SetTargetFrameRate(int rate);
bool KeepsScreenAwake();
void SetKeepScreenAwake(bool awake);

/// Asks the main loop to end after this frame.
void Quit();
bool QuitRequested();

}  // namespace App
}  // namespace dralm
