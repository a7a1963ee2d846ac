// Little-endian bytes, for the formats of baked assets.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace dralm {

// Values are copied as they lie in memory, so the format is little-endian only where the machine
// is.
static_assert(std::endian::native == std::endian::little);

/// Vectors count too, although they spell out their copying.
template <class T>
concept PlainBytes =
    std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T> && !std::is_pointer_v<T>;

// Puts values back to back without type marks, so a reader must ask for the same types in the same
// order.
class BinaryWriter {
public:
    template <PlainBytes T> void Write(const T& value) {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void WriteText(std::string_view text) {
        // The length comes first, in four bytes: "ab" takes six.
        Write(static_cast<std::uint32_t>(text.size()));
        m_bytes += text;
    }
    template <PlainBytes T> void WriteList(const std::vector<T>& values) {
        // The stored length is in bytes, not elements: three floats give 12.
        WriteText({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// Throws instead of reading past the end.
class BinaryReader {
public:
    // Keeps only a view, so the bytes must outlive the reader.
    explicit BinaryReader(std::string_view bytes) : m_rest(bytes) {}

    template <PlainBytes T> T Read() {
        T value;
        // Copied because a value may start at an address that is not aligned for its type.
        std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
        return value;
    }
    // The result points into the reader's input; copy it to keep it longer than that.
    std::string_view ReadText() { return Take(Read<std::uint32_t>()); }
    template <PlainBytes T> std::vector<T> ReadList() {
        const std::string_view bytes = ReadText();
        // Twelve bytes give three floats; a remainder smaller than one element is consumed but not
        // returned.
        std::vector<T> values(bytes.size() / sizeof(T));
        bytes.copy(reinterpret_cast<char*>(values.data()), values.size() * sizeof(T));
        return values;
    }
    bool AtEnd() const { return m_rest.empty(); }

private:
    std::string_view Take(std::size_t count) {
        // Checked before anything moves, so a refused take leaves m_rest as it was.
        if (count > m_rest.size()) {
            throw std::runtime_error("the data ends too early");
        }
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    std::string_view m_rest;
};

}  // namespace dralm
