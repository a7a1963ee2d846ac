/*
 * Encrypts short data with an RSA public key that comes as XML from the settings. Encrypt has
 * ReadKey turn the XML into an OpenSSL key on each call, and ReadKey takes both numbers from
 * ReadNumber. OpenSSL objects are held by owning wrappers, so they are freed when a check throws.
 * ReadKeyFile stands apart and only loads text.
 */
#include "frame/crypto/RSATool.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

#include "engine/core/Base64.h"
#include "engine/core/Owned.h"
#include "engine/platform/Settings.h"
#include "frame/crypto/CryptoLibrary.h"
#include "frame/files/ByteStream.h"

namespace dralm::RSATool {
namespace {

using namespace crypto;

using Context = Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Number = Owned<BIGNUM, BN_free>;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Turns Base64 text into a big number, most significant byte first. pugixml gives an empty text
// for a missing node, so an absent RSAKeyValue element also ends in this exception, under the name
// of the modulus.
Number ReadNumber(const pugi::xml_node& key, const std::string& name) {
    const std::string bytes = Base64::Decode(key.child_value(name.c_str()));
    if (bytes.empty()) {
        throw std::invalid_argument("the RSA public key has no " + name);
    }
    return Number(BN_bin2bn(In(bytes), static_cast<int>(bytes.size()), nullptr));
}

Key ReadKey(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_string(xml.c_str())) {
        throw std::invalid_argument("the RSA public key is not XML");
    }
    const Number modulus = ReadNumber(document.child("RSAKeyValue"), "Modulus");
    const Number exponent = ReadNumber(document.child("RSAKeyValue"), "Exponent");

    // The builder keeps only pointers to the two numbers, so both must stay alive until
    // OSSL_PARAM_BLD_to_param has copied them.
    const Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    Check(builder && OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) &&
              OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()),
          "reading the RSA key");
    const Owned<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const Context context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    Check(parameters && context && EVP_PKEY_fromdata_init(context.get()) > 0 &&
              EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get()) > 0,
          "reading the RSA key");
    // EVP_PKEY_fromdata allocates the key, and the wrapper takes ownership of it here.
    return Key(key);
}

}  // namespace

std::string publicKey() {
    return Settings::Text("rsa_public_key");
}

std::string Encrypt(std::string_view dataToEncrypt, bool /*doOAEPPadding*/) {
    const Key key = ReadKey(publicKey());
    const Context context(EVP_PKEY_CTX_new(key.get(), nullptr));
    // This is the modulus size, 256 bytes for a key of 2048 bits. OAEP with SHA-1 uses 2 * 20 + 2
    // = 42 of them, which leaves 214 for the data.
    std::size_t size = EVP_PKEY_get_size(key.get());
    std::string encrypted(size, '\0');
    // These functions may report failure with a negative number, which would count as true, hence
    // the comparisons with 0. The padding can only be set after the init.
    Check(context && EVP_PKEY_encrypt_init(context.get()) > 0 &&
              EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) > 0 &&
              EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha1()) > 0 &&
              EVP_PKEY_encrypt(context.get(), Out(encrypted), &size, In(dataToEncrypt),
                               dataToEncrypt.size()) > 0,
          "RSA");
    return encrypted;
}

std::string ReadKeyFile(const std::string& filePath) {
    const std::string text = FileReadStream(filePath).ReadToEnd();
    // Cuts a leading mark of three bytes, so that the text starts with its first real character.
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

}  // namespace dralm::RSATool
