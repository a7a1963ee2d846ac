#include "services/utilities/CryptoPrefs.h"

#include <stdexcept>

#include "engine/core/Base64.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "frame/crypto/AESTool.h"
#include "frame/crypto/Digest.h"
#include "progress/player/Saturating.h"

namespace dralm::CryptoPrefs {
namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;

std::optional<std::string> FromBase64(const std::string& text) {
    try {
        return Base64::Decode(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string RunCipher(std::string_view bytes, bool encrypt) {
    const std::string sKEY = Settings::Text("preferences_key");
    const std::string sIV = FromBase64(Settings::Text("preferences_iv")).value_or("");
    if (sKEY.size() != KeySize || sIV.size() != BlockSize) {
        throw std::runtime_error("the settings need a preferences_key of 32 bytes and a "
                                 "preferences_iv of 16 bytes in Base64");
    }
    try {
        return encrypt ? AESTool::Encrypt(bytes, sKEY, sIV) : AESTool::Decrypt(bytes, sKEY, sIV);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("Could not store preference value");
    }
}

}  // namespace

void SetInt(const std::string& key, int val) {
    SetString(key, ToText(val));
}

void SetFloat(const std::string& key, float val) {
    SetString(key, ToText(val));
}

void SetString(const std::string& key, const std::string& val) {
    Preferences::SetString(GetHash(key), Encrypt(val));
}

int GetInt(const std::string& key, int defaultValue) {
    return ParseInt(GetString(key, ToText(defaultValue))).value_or(0);
}

float GetFloat(const std::string& key, float defaultValue) {
    return ParseFloat(GetString(key, ToText(defaultValue))).value_or(0);
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    const std::string stored = Preferences::GetString(GetHash(key), defaultValue);
    return stored == defaultValue ? defaultValue : Decrypt(stored).value_or(defaultValue);
}

void Increase(const std::string& key) {
    SetInt(key, SaturatedSum(GetInt(key), 1));
}

bool HasKey(const std::string& key) {
    return Preferences::Has(GetHash(key));
}

void DeleteKey(const std::string& key) {
    Preferences::Delete(GetHash(key));
}

void DeleteAll() {
    Preferences::DeleteAll();
}

void Save() {
    Preferences::Save();
}

std::string Encrypt(const std::string& rawString) {
    return Base64::Encode(RunCipher(rawString, true));
}

std::optional<std::string> Decrypt(const std::string& encString) {
    const std::optional<std::string> blocks = FromBase64(encString);
    if (!blocks || blocks->size() % BlockSize != 0) {
        return std::nullopt;
    }
    std::string text = RunCipher(*blocks, false);
    text.erase(text.find_last_not_of('\0') + 1);
    // The cipher has no check of its own, but noise is hardly ever well-formed UTF-8.
    return EncodeUtf8(DecodeUtf8(text)) == text ? std::optional(text) : std::nullopt;
}

std::string GetHash(const std::string& key) {
    return ToLowerAscii(Digest::ToHex(Digest::Md5(key)));
}

}  // namespace dralm::CryptoPrefs
