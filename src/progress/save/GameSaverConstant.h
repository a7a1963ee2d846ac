#pragma once

#include <array>
#include <string>

#include "engine/platform/Settings.h"

namespace dralm::GameSaverConstant {

inline const std::string g_identifier = "SaveData_1";
inline const std::string g_identifierBackUp = g_identifier + "_BackUp";

/// Slots of earlier builds, which are deleted before loading.
inline const std::array<std::string, 0> m_oldSaveDataName;
inline constexpr int m_clearSaveDataTimeStamp = 0;

/// Saves can be read only with the password that they were written with.
inline std::string m_saveDataPassword() {
    return Settings::Text("save_password");
}

}  // namespace dralm::GameSaverConstant
