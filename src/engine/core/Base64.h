// Base64 in the standard alphabet, padded with "=" and without line breaks.
#pragma once

#include <string>
#include <string_view>

namespace dralm::Base64 {

std::string Encode(std::string_view bytes);
/// Skips white space. Throws std::invalid_argument for anything else that is no Base64.
std::string Decode(std::string_view text);

}  // namespace dralm::Base64
