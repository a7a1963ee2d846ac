/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Both directions pass
 * through Run with the exact output size worked out beforehand; Decode also strips white space,
 * checks the padding and cuts off the bytes that it stands for.
 */
#include "engine/core/Base64.h"

#include <algorithm>
#include <openssl/evp.h>
#include <stdexcept>

namespace dralm::Base64 {
namespace {

/// Runs one of the library's two block functions, which must give exactly `room` bytes.
template <class Convert>
std::string Run(Convert convert, std::string_view input, std::size_t room) {
    // The extra byte takes the terminating null that EVP_EncodeBlock writes.
    std::string output(room + 1, 0);
    const int size = convert(reinterpret_cast<unsigned char*>(output.data()),
                             reinterpret_cast<const unsigned char*>(input.data()),
                             static_cast<int>(input.size()));
    // Also catches the -1 that EVP_DecodeBlock returns for bad input.
    if (size != static_cast<int>(room)) {
        throw std::invalid_argument("the text is no Base64");
    }
    output.resize(room);
    return output;
}

}  // namespace

std::string Encode(std::string_view bytes) {
    return Run(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4);
}

std::string Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The library takes "=" anywhere, and decodes it as zero bits.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // `padding` counts everything from the first "=", so "Zg=a" gives 2 and is refused for its
    // last character.
    if (digits.size() % 4 != 0 || padding > 2 || (padding == 2 && digits.back() != '=')) {
        throw std::invalid_argument("the text is no Base64");
    }
    std::string bytes = Run(EVP_DecodeBlock, digits, digits.size() / 4 * 3);
    // "Zg==" decodes to three bytes, of which the last two are dropped.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace dralm::Base64
