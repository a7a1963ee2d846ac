// Digests, as bytes.
#pragma once

#include <string>
#include <string_view>

namespace dralm {

namespace Digest {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
/// Two upper-case digits for each byte.
std::string ToHex(std::string_view bytes);

}  // namespace Digest

namespace SHA256Tool {

/// Of the text in ASCII, where every other character is a "?".
std::string Sha256(std::string_view data);

}  // namespace SHA256Tool
}  // namespace dralm
