/*
 * Checks the digests and ciphers against published values and against the openssl command, which
 * must be installed. FromHex and ToHex turn bytes to text and back for both. OpenSsl() works in
 * the test's temporary folder through two files, so a key made by one call can be used by the
 * next. What an algorithm leaves open, such as padding, lost characters and wrong lengths, is
 * pinned down by separate checks.
 */
#include "engine/core/Base64.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/platform/Settings.h"
#include "frame/crypto/AESTool.h"
#include "frame/crypto/Digest.h"
#include "frame/crypto/RC4.h"
#include "frame/crypto/RSATool.h"
#include "frame/utilities/Utility.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

using Digest::ToHex;

std::string FromHex(std::string_view hex) {
    std::string bytes;
    // Expects an even number of digits; std::stoi throws on a pair that does not start with a hex
    // digit.
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

class CryptoTest : public EngineTest {
protected:
    std::string OpenSsl(const std::string& arguments, const std::string& input = "") {
        Files::Replace(TempFolder() + "/in", input);
        // Changes into the folder first, so that file names in the arguments, such as key.pem, are
        // found there. The files "in" and "out" are replaced by each call.
        const std::string command =
            Format("cd '{0}' && openssl {1} <in >out", TempFolder(), arguments);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return Files::Read(TempFolder() + "/out").value();
    }
};

TEST_F(CryptoTest, DigestsMatchPublishedVectors) {
    EXPECT_EQ(Utility::MD5HashString("a"), "0CC175B9C0F1B6A831C399E269772661");
    Files::Replace(TempFolder() + "/million", std::string(1'000'000, 'a'));
    EXPECT_EQ(Utility::MD5Hash(TempFolder() + "/million"), "7707D6AE4E027C70EEA2A935C2296F21");
    EXPECT_EQ(Utility::MD5Hash(TempFolder() + "/none"), "");
    EXPECT_EQ(ToHex(SHA256Tool::Sha256("abc")),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    // The text is reduced to ASCII before hashing: each other character becomes one question mark,
    // however many bytes it has in UTF-8.
    EXPECT_EQ(SHA256Tool::Sha256("a石é"), SHA256Tool::Sha256("a??"));
}

TEST_F(CryptoTest, AesPadsWithZerosAndMatchesTheCommand) {
    const std::string iv = "fedcba9876543210";
    const std::string text = "seventeen letters";
    // 17 letters and 15 zeros fill two blocks of 16. The command runs with -nopad because the
    // padding is already in its input.
    const std::string padded = text + std::string(15, '\0');
    for (const int size : {16, 24, 32}) {
        const std::string key = std::string("0123456789abcdefghijklmnopqrstuv").substr(0, size);
        const std::string expected = OpenSsl(
            Format("enc -aes-{0}-cbc -nopad -K {1} -iv {2}", size * 8, ToHex(key), ToHex(iv)),
            padded);
        EXPECT_EQ(AESTool::Encrypt(text, key, iv), expected);
        // A text that fills its blocks gets no further block, so both inputs give the same result.
        // Decrypt therefore cannot tell padding from data and returns the zeros too.
        EXPECT_EQ(AESTool::Encrypt(padded, key, iv), expected);
        EXPECT_EQ(AESTool::Decrypt(expected, key, iv), padded);
    }
    EXPECT_THROW(AESTool::Encrypt(text, "short", iv), std::invalid_argument);
    EXPECT_THROW(AESTool::Encrypt(text, iv, "short"), std::invalid_argument);
    // 17 bytes are not a whole number of blocks.
    EXPECT_THROW(AESTool::Decrypt(text, iv, iv), std::invalid_argument);
}

TEST_F(CryptoTest, Rc4MatchesPublishedVectorsInEachDirection) {
    RC4Crypt cipher("Key");
    std::string first = "Plain";
    std::string second = "text";
    cipher.EncryptByte(first);
    // The bytes are changed in place and the key stream runs on from one call to the next, so the
    // two parts together equal "Plaintext" encrypted at once.
    EXPECT_EQ(ToHex(first + cipher.EncryptByte(second)), "BBF316E8D940AF0AD3");
    EXPECT_EQ(RC4Crypt("Key").DecryptByte(first), "Plain");
    EXPECT_THROW(RC4Crypt(""), std::invalid_argument);

    // RFC 6229, at the offset 256.
    RC4Stream stream(FromHex("0102030405"), 256);
    // Zeros come out as the bare key stream. Reading after writing gives the same bytes, which
    // shows that each direction has its own state.
    std::string sent(8, '\0');
    std::string received(8, '\0');
    EXPECT_EQ(ToHex(stream.write(sent)), "1CFCF62B03EDDB64");
    EXPECT_EQ(ToHex(stream.read(received)), "1CFCF62B03EDDB64");
}

TEST_F(CryptoTest, RsaUsesTheKeyOfTheSettingsAndAlwaysOaep) {
    EXPECT_EQ(RSATool::Encrypt(std::string(214, 'x'), true).size(), 256u);
    // A key of 256 bytes leaves 256 - 2 * 20 - 2 = 214 bytes for the text under OAEP with SHA-1,
    // so 215 is too long. The flag does not change this.
    EXPECT_THROW(RSATool::Encrypt(std::string(215, 'x'), false), std::runtime_error);

    OpenSsl("genrsa -out key.pem 2048");
    // The command prints "Modulus=", the hex digits and a line break; the part after the sign is
    // trimmed.
    const std::string modulus(Trim(Split(OpenSsl("rsa -in key.pem -noout -modulus"), "=").at(1)));
    Settings::Override("rsa_public_key", "\"<RSAKeyValue><Modulus>" +
                                             Base64::Encode(FromHex(modulus)) +
                                             "</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>\"");
    // Encrypting again after the override must use the new key, as the private half in key.pem
    // could not decrypt the text otherwise.
    EXPECT_EQ(OpenSsl("pkeyutl -decrypt -inkey key.pem -pkeyopt rsa_padding_mode:oaep",
                      RSATool::Encrypt("a secret", false)),
              "a secret");

    Settings::Override("rsa_public_key", "\"<RSAKeyValue/>\"");
    EXPECT_THROW(RSATool::Encrypt("x", true), std::invalid_argument);
}

}  // namespace
}  // namespace dralm
