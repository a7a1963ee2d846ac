// The RC4 stream cipher. It is weak, and only for peers that speak nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dralm {

/// One keystream, which goes on from call to call. The bytes are changed in place.
class RC4Crypt {
public:
    /// Throws for an empty key.
    explicit RC4Crypt(std::string_view key);

    std::string& EncryptByte(std::string& data);
    std::string& DecryptByte(std::string& data) { return EncryptByte(data); }

private:
    std::array<std::uint8_t, 256> State{};
    std::uint8_t x = 0;
    std::uint8_t y = 0;
};

/// One end of a connection: a keystream for each direction, both from the same key.
class RC4Stream {
public:
    /// Both keystreams skip their first `rc4_drop` bytes.
    RC4Stream(std::string_view read_key, std::uint16_t rc4_drop);

    std::string& write(std::string& msg) { return writer.EncryptByte(msg); }
    std::string& read(std::string& msg) { return reader.EncryptByte(msg); }

private:
    RC4Crypt reader;
    RC4Crypt writer;
};

}  // namespace dralm
