/*
 * Runs AES in CBC mode over whole strings with OpenSSL. Encrypt and Decrypt share RunCipher, which
 * checks the sizes and then works in place on its own copy. Encrypt fills the last block with zero
 * bytes first, while Decrypt expects whole blocks already.
 */
#include "frame/crypto/AESTool.h"

#include <openssl/evp.h>

#include "engine/core/Owned.h"
#include "frame/crypto/CryptoLibrary.h"

namespace dralm::AESTool {
namespace {

using namespace crypto;

constexpr std::size_t BlockSize = 16;

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw std::invalid_argument("an AES key has 16, 24 or 32 bytes");
    }
}

std::string RunCipher(std::string blocks, std::string_view key, std::string_view iv,
                      bool encrypts) {
    if (iv.size() != BlockSize) {
        throw std::invalid_argument("an AES vector has 16 bytes");
    }
    // The upper bound exists because EVP_CipherUpdate takes its length as an int.
    if (blocks.size() % BlockSize != 0 || blocks.size() > INT_MAX) {
        throw std::invalid_argument("AES takes whole blocks, and less than 2 GiB of them");
    }
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    int written = 0;
    // The library's own padding is on by default and has to be turned off after the init. With
    // whole blocks and no padding the update writes everything, so no final call is needed.
    Check(
        context &&
            EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, In(key), In(iv), encrypts) &&
            EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
            EVP_CipherUpdate(context.get(), Out(blocks), &written, In(blocks),
                             static_cast<int>(blocks.size())),
        "AES");
    return blocks;
}

}  // namespace

std::string Encrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    std::string padded(bytes);
    // Rounds up to whole blocks: 20 bytes become 32, while 32 stay 32 and an empty text stays
    // empty.
    padded.resize((bytes.size() + BlockSize - 1) / BlockSize * BlockSize);
    return RunCipher(std::move(padded), key, iv, true);
}

std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return RunCipher(std::string(data), key, iv, false);
}

}  // namespace dralm::AESTool
