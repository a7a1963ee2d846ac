/*
 * Encrypts and decrypts text with Rijndael on blocks of 32 bytes, chained by CBC and filled up by
 * PKCS#7 padding. The constructor spreads the key into the round keys that both directions share,
 * Encrypt using them from first to last and Decrypt from last to first. A block is stored column
 * by column, so row r of column c is byte 4 * c + r. AES has blocks of 16 bytes, so an AES routine
 * cannot read this output.
 */
#include "progress/save/Rijndael256.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace dralm {
namespace {

using Byte = std::uint8_t;
using Block = std::array<Byte, Rijndael256::BlockSize>;
using Column = std::array<Byte, 4>;
using Substitution = std::array<Byte, 256>;

constexpr int Columns = Rijndael256::BlockSize / 4;

/// The product in the field of 256 elements.
constexpr Byte Multiply(Byte value, Byte factor) {
    // Adds up the doublings of value that the bits of factor select, addition being XOR. A
    // doubling that overflows the byte is reduced with 0x1B: 0x80 times 2 gives 0x1B.
    Byte product = 0;
    for (; factor != 0; factor >>= 1) {
        product ^= factor & 1 ? value : 0;
        value = static_cast<Byte>(value << 1 ^ (value & 0x80 ? 0x1B : 0));
    }
    return product;
}

/// Each byte's inverse in the field, put through an affine map. The powers of 3 are all bytes but
/// 0, and 0xF6 is the inverse of 3.
constexpr Substitution Forward = [] {
    // Zero has no inverse and the loop never reaches it, so its entry is set here.
    Substitution table{0x63};
    Byte value = 1;
    Byte inverse = 1;
    do {
        // The product of value and inverse stays 1 throughout. For value 1 this is 0x1F ^ 0x63, or
        // 0x7C.
        table[value] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^
                       std::rotl(inverse, 3) ^ std::rotl(inverse, 4) ^ 0x63;
        value = Multiply(value, 3);
        inverse = Multiply(inverse, 0xF6);
    } while (value != 1);
    return table;
}();

constexpr Substitution Backward = [] {
    Substitution table{};
    for (int value = 0; value < 256; ++value) {
        table[Forward[value]] = static_cast<Byte>(value);
    }
    return table;
}();

/// Substitutes every byte, and rotates each row to the left by that many columns.
Block SubstituteAndShift(const Block& block, const Substitution& table, const Column& shifts) {
    Block result;
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Columns wrap around: with a shift of 1, column 7 takes its byte from column 0.
            result[4 * column + row] = table[block[4 * ((column + shifts[row]) % Columns) + row]];
        }
    }
    return result;
}

Block MixColumns(const Block& block, const Column& factors) {
    Block result{};
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < 4; ++row) {
            for (int i = 0; i < 4; ++i) {
                // The factors turn with the row. With {2, 3, 1, 1}, row 0 is 2 * b0 ^ 3 * b1 ^ b2
                // ^ b3, and row 1 is 2 * b1 ^ 3 * b2 ^ b3 ^ b0.
                result[4 * column + row] ^= Multiply(block[4 * column + (row + i) % 4], factors[i]);
            }
        }
    }
    return result;
}

Block Xor(Block block, const Block& other) {
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] ^= other[i];
    }
    return block;
}

Block NextRoundKey(Block key, Byte roundConstant) {
    key[0] ^= roundConstant;
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Works in place, so the order matters: column 0 needs the last column of the old key,
            // turned by one byte, while the others need their left neighbour already renewed.
            // Columns 0 and 4 also pass through the substitution.
            const Byte before =
                column == 0 ? key[4 * (Columns - 1) + (row + 1) % 4] : key[4 * (column - 1) + row];
            key[4 * column + row] ^= column % 4 == 0 ? Forward[before] : before;
        }
    }
    return key;
}

Block ToBlock(std::string_view bytes) {
    // Keys, vectors and cut-off cipher texts of another length all end here.
    if (bytes.size() != Rijndael256::BlockSize) {
        throw std::length_error("the cipher takes whole blocks of 32 bytes");
    }
    Block block;
    std::ranges::copy(bytes, block.begin());
    return block;
}

}  // namespace

Rijndael256::Rijndael256(std::string_view key) {
    m_roundKeys[0] = ToBlock(key);
    Byte roundConstant = 1;
    for (int round = 1; round <= Rounds; ++round) {
        m_roundKeys[round] = NextRoundKey(m_roundKeys[round - 1], roundConstant);
        roundConstant = Multiply(roundConstant, 2);
    }
}

std::string Rijndael256::Encrypt(std::string_view plain, std::string_view vector) const {
    // From 1 to 32 and never 0, so that Decrypt can always read the count from the last byte: 5
    // bytes get 27 more, and 32 get another 32.
    const std::size_t padding = BlockSize - plain.size() % BlockSize;
    const std::string padded = std::string(plain).append(padding, static_cast<char>(padding));
    std::string cipher;
    Block previous = ToBlock(vector);
    for (std::size_t at = 0; at < padded.size(); at += BlockSize) {
        previous = EncryptBlock(Xor(ToBlock(padded.substr(at, BlockSize)), previous));
        cipher.append(previous.begin(), previous.end());
    }
    return cipher;
}

std::string Rijndael256::Decrypt(std::string_view cipher, std::string_view vector) const {
    std::string plain;
    Block previous = ToBlock(vector);
    for (std::size_t at = 0; at < cipher.size(); at += BlockSize) {
        const Block block = ToBlock(cipher.substr(at, BlockSize));
        const Block decrypted = Xor(DecryptBlock(block), previous);
        plain.append(decrypted.begin(), decrypted.end());
        // The chain runs over the cipher blocks, not over the decrypted ones.
        previous = block;
    }
    // An empty cipher text leaves 0 here and is refused below.
    const std::size_t padding = plain.empty() ? 0 : static_cast<Byte>(plain.back());
    if (padding == 0 || padding > BlockSize ||
        !plain.ends_with(std::string(padding, plain.back()))) {
        throw std::runtime_error("the padding is wrong: damaged data, or another key");
    }
    plain.resize(plain.size() - padding);
    return plain;
}

Rijndael256::Block Rijndael256::EncryptBlock(Block block) const {
    block = Xor(block, m_roundKeys[0]);
    for (int round = 1; round <= Rounds; ++round) {
        block = SubstituteAndShift(block, Forward, {0, 1, 3, 4});
        // The last round does not mix, so DecryptBlock leaves out the mixing in the round it
        // undoes first.
        if (round < Rounds) {
            block = MixColumns(block, {2, 3, 1, 1});
        }
        block = Xor(block, m_roundKeys[round]);
    }
    return block;
}

Rijndael256::Block Rijndael256::DecryptBlock(Block block) const {
    for (int round = Rounds; round >= 1; --round) {
        // Undoes the steps of a round in reverse order: key, mixing, then shift and substitution.
        block = Xor(block, m_roundKeys[round]);
        if (round < Rounds) {
            block = MixColumns(block, {14, 11, 13, 9});
        }
        // Each shift completes that of EncryptBlock to 8 columns, as 1 + 7 and 3 + 5, or is 0 in
        // both.
        block = SubstituteAndShift(block, Backward, {0, 7, 5, 4});
    }
    return Xor(block, m_roundKeys[0]);
}

}  // namespace dralm
