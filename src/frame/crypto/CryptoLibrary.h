// What the sources that call the cryptography library share.
#pragma once

#include <openssl/err.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dralm::crypto {

/// Throws, with the library's reason, unless its call succeeded.
inline void Check(bool succeeded, const std::string& what) {
    if (!succeeded) {
        const char* reason = ERR_reason_error_string(ERR_get_error());
        ERR_clear_error();
        throw std::runtime_error(what + " failed: " + (reason ? reason : "no reason given"));
    }
}

inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace dralm::crypto
