#pragma once

#include <string>
#include <string_view>

namespace dralm {

/// Hides a text behind a password. Both directions throw on failure.
class ISaveEncoder {
public:
    virtual ~ISaveEncoder() = default;

    virtual std::string Encode(std::string_view text, std::string_view password) const = 0;
    virtual std::string Decode(std::string_view text, std::string_view password) const = 0;
};

/// Base64 of a fresh salt, a fresh initialisation vector and the Rijndael ciphertext, whose key is
/// derived from the password and the salt.
class PasswordSaveEncoder final : public ISaveEncoder {
public:
    std::string Encode(std::string_view text, std::string_view password) const override;
    std::string Decode(std::string_view text, std::string_view password) const override;
};

}  // namespace dralm
