/*
 * Produces an RC4 keystream and XORs it into strings in place. The key shuffles the state once,
 * and each byte handled moves the state on, so both peers must process the same bytes in the same
 * order.
 */
#include "frame/crypto/RC4.h"

#include <numeric>
#include <stdexcept>

namespace dralm {

// All indices are bytes, so their sums wrap at 256 by themselves.

RC4Crypt::RC4Crypt(std::string_view key) {
    if (key.empty()) {
        throw std::invalid_argument("an RC4 key must not be empty");
    }
    std::iota(State.begin(), State.end(), 0);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < State.size(); ++i) {
        j += State[i] + static_cast<std::uint8_t>(key[i % key.size()]);
        std::swap(State[i], State[j]);
    }
}

std::string& RC4Crypt::EncryptByte(std::string& data) {
    for (char& byte : data) {
        ++x;
        y += State[x];
        std::swap(State[x], State[y]);
        // The sum is an int, so the cast wraps it: 200 + 100 gives index 44.
        byte ^= static_cast<char>(State[static_cast<std::uint8_t>(State[x] + State[y])]);
    }
    return data;
}

RC4Stream::RC4Stream(std::string_view read_key, std::uint16_t rc4_drop)
    : reader(read_key), writer(read_key) {
    std::string dropped(rc4_drop, ' ');
    // The filler's content does not matter, as only the advance of both states is kept.
    reader.EncryptByte(writer.EncryptByte(dropped));
}

}  // namespace dralm
