#pragma once

#include <cstdint>
#include <string_view>

namespace dralm::Crc32 {

/// The CRC-32 of zip and PNG.
std::uint32_t GetCrc32(std::string_view bytes);

}  // namespace dralm::Crc32
