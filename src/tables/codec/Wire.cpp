/*
 * Encodes and decodes single protocol-buffers fields. The writer appends to one string, while the
 * reader cuts what it has read off the front of m_rest. NextField reads a key into m_field and
 * m_type, and the value must then be taken once, by a Read, ReadBytes, ReadPacked, Skip or
 * TakeField, before NextField is called again; otherwise value bytes would be read as a key.
 */
#include "tables/codec/Wire.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <protozero/buffer_string.hpp>
#include <protozero/varint.hpp>
#include <utility>

// Only protozero's varints are used: its message reader refuses groups and the field numbers 19000
// to 19999, which must pass as unknown fields, and its nested writer drops empty sub-messages.

namespace dralm {
namespace {

static_assert(std::endian::native == std::endian::little, "fixed-width values are copied as is");

// Bounds the recursion of CopyField: 64 groups inside one another pass, the 65th fails.
constexpr int MaxGroupDepth = 64;

}  // namespace

void WireWriter::WriteKey(int field, WireType type) {
    // The low three bits hold the type and the rest the number: field 1 with Bytes gives 1 << 3 |
    // 2 = 10.
    WriteVarint(static_cast<std::uint64_t>(field) << 3 | static_cast<std::uint64_t>(type));
}

void WireWriter::Write(int field, std::int32_t value) {
    WriteKey(field, WireType::Varint);
    WriteVarint(static_cast<std::uint64_t>(value));  // sign-extended: a negative takes ten bytes
}

void WireWriter::Write(int field, std::uint32_t value) {
    WriteKey(field, WireType::Varint);
    WriteVarint(value);
}

void WireWriter::Write(int field, float value) {
    WriteKey(field, WireType::Fixed32);
    Append({reinterpret_cast<const char*>(&value), sizeof value});
}

void WireWriter::Write(int field, std::string_view value) {
    WriteKey(field, WireType::Bytes);
    WriteVarint(value.size());
    Append(value);
}

void WireWriter::WriteVarint(std::uint64_t value) {
    protozero::add_varint_to_buffer(&m_bytes, value);
}

int WireReader::NextField() {
    if (AtEnd()) {
        return 0;
    }
    ReadKey();
    // CopyField consumes the end of each group it enters through ReadKey, so an end that turns up
    // here has no beginning.
    if (m_type == WireType::GroupEnd) {
        Fail("ends a group that was not begun");
    }
    return m_field;
}

void WireReader::ReadKey() {
    const std::uint64_t key = ReadVarint();
    // Number 0 has to be refused because NextField returns 0 for the end of the message. Holding
    // the key to 32 bits limits the number to 536870911, which fits an int.
    if (key >> 3 == 0 || !std::in_range<std::uint32_t>(key)) {
        throw WireError("invalid field number " + std::to_string(key >> 3));
    }
    m_field = static_cast<int>(key >> 3);
    m_type = static_cast<WireType>(key & 7);
    // Three bits can also hold 6 and 7, which no WireType has.
    if (m_type > WireType::Fixed32) {
        Fail("has an undefined wire type");
    }
}

std::uint64_t WireReader::ReadVarint() {
    const char* position = m_rest.data();
    try {
        const std::uint64_t value = protozero::decode_varint(&position, position + m_rest.size());
        // Reached only after a successful decode, so a bad varint leaves m_rest where it was.
        m_rest.remove_prefix(position - m_rest.data());
        return value;
    } catch (const protozero::exception&) {
        throw WireError("a varint is cut off or too long");
    }
}

std::string_view WireReader::Take(std::uint64_t size) {
    // The size is compared in 64 bits before anything is cut, so an oversized length fails instead
    // of being shortened. The result is a view into the message, not a copy.
    if (size > m_rest.size()) {
        Fail("runs past the end of its message");
    }
    const std::string_view taken = m_rest.substr(0, size);
    m_rest.remove_prefix(size);
    return taken;
}

template <class Number> Number WireReader::ReadFixed() {
    Number value = 0;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
}

template <class Integer> Integer WireReader::ReadInteger() {
    using Wide = std::conditional_t<std::is_signed_v<Integer>, std::int64_t, std::uint64_t>;
    if (m_type == WireType::Varint) {
        // Keeps the low 32 bits: the ten-byte form of -1 becomes -1 again, and 4294967297 becomes
        // 1. The Fixed64 form below is checked for range instead.
        return static_cast<Integer>(ReadVarint());
    }
    if (m_type == WireType::Fixed32) {
        return ReadFixed<Integer>();
    }
    if (m_type != WireType::Fixed64) {
        Fail("is not an integer");
    }
    const Wide value = ReadFixed<Wide>();
    if (!std::in_range<Integer>(value)) {
        Fail("does not fit 32 bits");
    }
    return static_cast<Integer>(value);
}

void WireReader::Read(std::int32_t& value) {
    value = ReadInteger<std::int32_t>();
}

void WireReader::Read(std::uint32_t& value) {
    value = ReadInteger<std::uint32_t>();
}

void WireReader::Read(float& value) {
    if (m_type == WireType::Fixed32) {
        value = ReadFixed<float>();
        return;
    }
    if (m_type != WireType::Fixed64) {
        Fail("is not a float");
    }
    const auto wide = ReadFixed<double>();
    // Only finite values can be too large: 1e39 fails, while infinity and NaN are carried over to
    // the float.
    if (std::isfinite(wide) && std::abs(wide) > std::numeric_limits<float>::max()) {
        Fail("does not fit a float");
    }
    value = static_cast<float>(wide);
}

std::string_view WireReader::ReadBytes() {
    if (m_type != WireType::Bytes) {
        Fail("is not length-delimited");
    }
    return Take(ReadVarint());
}

WireReader WireReader::ReadPacked(WireType elementType) {
    WireReader run(ReadBytes());
    // Packed elements have no keys of their own. The run therefore borrows the field number for
    // error messages and the element type that Read checks, and it must be read with Read, not
    // NextField.
    run.m_field = m_field;
    run.m_type = elementType;
    return run;
}

void WireReader::Skip() {
    TakeField();
}

std::string WireReader::TakeField() {
    WireWriter copy;
    CopyField(copy, 0);
    return copy.Bytes();
}

// Copies the current field by decoding and encoding it, so an overlong varint such as 0x80 0x00
// shrinks to a single 0x00. Groups are copied recursively, with both their begin and end keys.
void WireReader::CopyField(WireWriter& copy, int depth) {
    if (m_type == WireType::Bytes) {
        copy.Write(m_field, ReadBytes());
        return;
    }
    copy.WriteKey(m_field, m_type);
    if (m_type == WireType::Varint) {
        copy.WriteVarint(ReadVarint());
        return;
    }
    if (m_type != WireType::GroupStart) {
        copy.Append(Take(m_type == WireType::Fixed32 ? 4 : 8));
        return;
    }
    if (depth == MaxGroupDepth) {
        Fail("nests groups too deeply");
    }
    // Reading the nested keys overwrites m_field, so the group's number is saved to match it
    // against the end key.
    const int group = m_field;
    // NextField would not do here, as it rejects the group's end. If the bytes run out first,
    // ReadKey throws.
    for (ReadKey(); m_type != WireType::GroupEnd; ReadKey()) {
        CopyField(copy, depth + 1);
    }
    if (m_field != group) {
        Fail("ends a group that was not begun");
    }
    copy.WriteKey(group, WireType::GroupEnd);
}

void WireReader::Fail(const std::string& reason) const {
    throw WireError("field " + std::to_string(m_field) + " " + reason);
}

}  // namespace dralm
