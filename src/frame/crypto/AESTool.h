// AES in CBC mode with zero padding. The key has 16, 24 or 32 bytes and the vector 16; other sizes
// throw.
#pragma once

#include <string>
#include <string_view>

namespace dralm::AESTool {

std::string Encrypt(std::string_view bytes, std::string_view key, std::string_view iv);
/// The padding stays on the result.
std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);

}  // namespace dralm::AESTool
