// The protocol-buffers wire format, one field at a time.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace dralm {

/// Keeps the stack of the place that found the fault, for the log.
class WireError : public std::runtime_error {
public:
    explicit WireError(const std::string& message)
        : std::runtime_error(message), m_stack(Log::CurrentStack()) {}

    const std::string& Stack() const { return m_stack; }

private:
    std::string m_stack;
};

enum class WireType : std::uint8_t { Varint, Fixed64, Bytes, GroupStart, GroupEnd, Fixed32 };

class WireWriter {
public:
    void WriteKey(int field, WireType type);

    // Each of these writes the key and the value.
    void Write(int field, std::int32_t value);
    void Write(int field, std::uint32_t value);
    void Write(int field, float value);
    /// A text or a sub-message; an empty one is written too.
    void Write(int field, std::string_view value);

    void WriteVarint(std::uint64_t value);
    void Append(std::string_view encoded) { m_bytes += encoded; }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// Reads one message from bytes that outlive it. Anything malformed throws a WireError.
class WireReader {
public:
    explicit WireReader(std::string_view message) : m_rest(message) {}

    /// Moves to the next field and gives its number; 0 at the end of the message.
    int NextField();
    WireType Type() const { return m_type; }
    bool AtEnd() const { return m_rest.empty(); }

    // Each of these takes the current field's value, in any wire form that can hold it.
    void Read(std::int32_t& value);
    void Read(std::uint32_t& value);
    void Read(float& value);
    std::string_view ReadBytes();

    /// The current field as a packed run: Read takes its values until AtEnd.
    WireReader ReadPacked(WireType elementType);

    void Skip();
    /// Takes the current field and gives it encoded anew, key and value, with shortest varints.
    std::string TakeField();

private:
    void ReadKey();
    std::uint64_t ReadVarint();
    std::string_view Take(std::uint64_t size);
    template <class Number> Number ReadFixed();
    template <class Integer> Integer ReadInteger();
    void CopyField(WireWriter& copy, int depth);
    [[noreturn]] void Fail(const std::string& reason) const;

    std::string_view m_rest;
    int m_field = 0;
    WireType m_type = WireType::Varint;
};

}  // namespace dralm
