/*
 * Computes MD5 and SHA-256 digests through one OpenSSL call and writes bytes as hex text. The
 * SHA256Tool variant first reduces its text to ASCII and then hashes that.
 */
#include "frame/crypto/Digest.h"

#include <openssl/evp.h>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "frame/crypto/CryptoLibrary.h"

namespace dralm {
namespace {

std::string Compute(const EVP_MD* algorithm, std::string_view bytes) {
    // The algorithm sets the length, 16 bytes for MD5 and 32 for SHA-256, so the call need not
    // report it.
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    crypto::Check(
        EVP_Digest(bytes.data(), bytes.size(), crypto::Out(digest), nullptr, algorithm, nullptr),
        "hashing");
    return digest;
}

}  // namespace

std::string Digest::Md5(std::string_view bytes) {
    return Compute(EVP_md5(), bytes);
}

std::string Digest::Sha256(std::string_view bytes) {
    return Compute(EVP_sha256(), bytes);
}

std::string Digest::ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        text += ToText(byte, "X2");
    }
    return text;
}

std::string SHA256Tool::Sha256(std::string_view data) {
    std::string ascii;
    for (const char32_t character : DecodeUtf8(data)) {
        // The replacement works on decoded characters, so one that takes three UTF-8 bytes becomes
        // a single "?".
        ascii += character > 127 ? '?' : static_cast<char>(character);
    }
    return Digest::Sha256(ascii);
}

}  // namespace dralm
