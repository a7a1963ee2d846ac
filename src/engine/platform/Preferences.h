// Small values by key, kept in the data folder. They are written on Save, on pause and on quit.
#pragma once

#include <string>

namespace dralm::Preferences {

bool Has(const std::string& key);

// A key that is missing, or holds a value of another type, gives the fallback.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

void Delete(const std::string& key);
void DeleteAll();

/// Replaces the file in one step when something has changed. A failure is false, and logged unless
/// one was since the last write that succeeded.
bool Save();

}  // namespace dralm::Preferences
