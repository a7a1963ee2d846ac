/*
 * Encrypts a text under a key derived from a password and packs everything but the password into
 * one Base64 string. Encode draws a new salt and vector each time, so equal texts give different
 * results. Decode cuts the same layout apart: bytes 0 to 31 are the salt, 32 to 63 the vector, the
 * rest the ciphertext.
 */
#include "progress/save/SaveEncoder.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

#include "engine/core/Base64.h"
#include "progress/save/Rijndael256.h"

namespace dralm {
namespace {

constexpr int PieceSize = Rijndael256::BlockSize;  // of the salt, the vector and the key
// Part of the format: another count gives another key, and texts encoded before no longer decode.
constexpr int KeyIterations = 1000;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RandomPiece() {
    std::string piece(PieceSize, 0);
    if (RAND_bytes(Bytes(piece), PieceSize) != 1) {
        throw std::runtime_error("there is no source of random bytes");
    }
    return piece;
}

// The salt must hold PieceSize bytes, as the derivation reads that many whatever its size.
Rijndael256 MakeCipher(std::string_view password, std::string salt) {
    std::string key(PieceSize, 0);
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), Bytes(salt),
                               PieceSize, KeyIterations, PieceSize, Bytes(key)) != 1) {
        throw std::runtime_error("cannot derive the key");
    }
    return Rijndael256(key);
}

}  // namespace

std::string PasswordSaveEncoder::Encode(std::string_view text, std::string_view password) const {
    const std::string salt = RandomPiece();
    const std::string vector = RandomPiece();
    return Base64::Encode(salt + vector + MakeCipher(password, salt).Encrypt(text, vector));
}

std::string PasswordSaveEncoder::Decode(std::string_view text, std::string_view password) const {
    const std::string blob = Base64::Decode(text);
    // Exactly 64 bytes pass with an empty ciphertext, which Decrypt then has to judge.
    if (blob.size() < 2 * PieceSize) {
        throw std::runtime_error("the encoded text is cut short");
    }
    return MakeCipher(password, blob.substr(0, PieceSize))
        .Decrypt(blob.substr(2 * PieceSize), blob.substr(PieceSize, PieceSize));
}

}  // namespace dralm
