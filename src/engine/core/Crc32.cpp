/*
 * Computes a checksum one byte at a time from a 256-entry table that is built at compile time.
 */
#include "engine/core/Crc32.h"

#include <array>

namespace dralm::Crc32 {
namespace {

constexpr auto crcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte;
        for (int bit = 0; bit < 8; ++bit) {
            table[byte] = table[byte] >> 1 ^ (table[byte] & 1 ? 0xEDB88320 : 0);
        }
    }
    return table;
}();

}  // namespace

std::uint32_t GetCrc32(std::string_view bytes) {
    // Starting from all ones makes leading zero bytes change the result; from zero they would not.
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc = crc >> 8 ^ crcTable[(crc ^ static_cast<unsigned char>(byte)) & 255];
    }
    return ~crc;
}

}  // namespace dralm::Crc32
