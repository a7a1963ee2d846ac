// Encryption for the holder of the private key that matches the deployment's public one.
#pragma once

#include <string>
#include <string_view>

namespace dralm::RSATool {

/// The setting "rsa_public_key": an RSAKeyValue element with a Modulus and an Exponent.
std::string publicKey();

/// Always pads with OAEP and SHA-1, whatever the flag says. Throws for a malformed key, and for
/// more than 214 bytes under a key of 2048 bits.
std::string Encrypt(std::string_view dataToEncrypt, bool doOAEPPadding);

/// Throws when the file cannot be read.
std::string ReadKeyFile(const std::string& filePath);

}  // namespace dralm::RSATool
