// What a deployment sets in config/settings.json: passwords, keys, ids, addresses and switches.
#pragma once

#include <string>

namespace dralm::Settings {

/// Reads the file unless that was done. Throws with a clear message, which never quotes a value,
/// when it is missing or malformed.
void Load();

// A member that is missing or of another type reads as empty, 0 or false.
std::string Text(const std::string& name);
int Number(const std::string& name);
bool Flag(const std::string& name);

/// Replaces a member for this run; the value is written in JSON.
void Override(const std::string& name, const std::string& json);

}  // namespace dralm::Settings
