// The publisher layer's preferences: the engine's, with hashed keys and encrypted values. This
// keeps a curious player from editing them; it is no protection for secrets.
#pragma once

#include <optional>
#include <string>

namespace dralm::CryptoPrefs {

void SetInt(const std::string& key, int val);
void SetFloat(const std::string& key, float val);
void SetString(const std::string& key, const std::string& val);

// A value that is missing or does not decrypt gives the default; a text that is no number gives 0.
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = "");

/// Adds one to a counter, which stops at the largest integer.
void Increase(const std::string& key);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
/// The plain preferences go too.
void DeleteAll();
void Save();

/// AES-256 in CBC mode over the text filled up with zeros, as Base64. Key and vector are the
/// settings "preferences_key" and "preferences_iv"; both operations throw when those are malformed.
std::string Encrypt(const std::string& rawString);
/// Nothing unless the result is a UTF-8 text.
std::optional<std::string> Decrypt(const std::string& encString);
/// MD5, in lower-case hexadecimal.
std::string GetHash(const std::string& key);

}  // namespace dralm::CryptoPrefs
