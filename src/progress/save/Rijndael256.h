#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dralm {

/// Rijndael with a 256-bit block and a 256-bit key, in CBC mode with PKCS#7 padding. AES is the
/// variant with a 128-bit block, so the cryptography library does not have this one.
class Rijndael256 {
public:
    /// The bytes of a block, of the key and of the initialisation vector.
    static constexpr std::size_t BlockSize = 32;

    explicit Rijndael256(std::string_view key);

    std::string Encrypt(std::string_view plain, std::string_view vector) const;
    /// Throws when the length or the padding is wrong.
    std::string Decrypt(std::string_view cipher, std::string_view vector) const;

private:
    static constexpr int Rounds = 14;

    using Block = std::array<std::uint8_t, BlockSize>;  // eight columns of four bytes

    Block EncryptBlock(Block block) const;
    Block DecryptBlock(Block block) const;

    std::array<Block, Rounds + 1> m_roundKeys;
};

}  // namespace dralm
