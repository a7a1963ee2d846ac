#include "services/utilities/CryptoPrefs.h"

#include <array>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

#include "engine/core/Base64.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "progress/player/Saturating.h"

namespace dralm::CryptoPrefs {
namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;

unsigned char* BytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> FromBase64(const std::string& text) {
    try {
        return Base64::Decode(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

/// Takes whole blocks.
std::string RunCipher(std::string bytes, bool encrypt) {
    std::string sKEY = Settings::Text("preferences_key");
    std::string sIV = FromBase64(Settings::Text("preferences_iv")).value_or("");
    if (sKEY.size() != KeySize || sIV.size() != BlockSize) {
        throw std::runtime_error("the settings need a preferences_key of 32 bytes and a "
                                 "preferences_iv of 16 bytes in Base64");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = static_cast<int>(bytes.size());
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, BytesOf(sKEY), BytesOf(sIV),
                           encrypt) ||
        !EVP_CIPHER_CTX_set_padding(cipher.get(), 0) ||
        !EVP_CipherUpdate(cipher.get(), BytesOf(bytes), &length, BytesOf(bytes), length)) {
        throw std::runtime_error("Could not store preference value");
    }
    return bytes;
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
    std::string blocks = rawString;
    blocks.resize((blocks.size() + BlockSize - 1) / BlockSize * BlockSize);
    return Base64::Encode(RunCipher(std::move(blocks), true));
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
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(key.data(), key.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    std::string hash;
    for (const int byte : digest) {
        hash += ToText(byte, "x2");
    }
    return hash;
}

}  // namespace dralm::CryptoPrefs
