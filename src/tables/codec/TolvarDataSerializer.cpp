/*
 * Encodes and decodes a lone SubType as a message with one varint field, passing the value through
 * Declared in both directions.
 */
#include "tables/codec/TolvarDataSerializer.h"

namespace dralm::TolvarDataSerializer {
namespace {

using csproto::SubType;

constexpr int SubTypeField = 1;

SubType Declared(SubType value) {
    if (value < SubType::NONE || value > SubType::INT8) {
        throw WireError(EnumName(value) + " is no value of SubType");
    }
    return value;
}

}  // namespace

void Write(SubType value, WireWriter& writer) {
    writer.WriteKey(SubTypeField, WireType::Varint);
    writer.WriteVarint(static_cast<std::uint64_t>(Declared(value)));
}

void Read(SubType& value, WireReader& reader) {
    // Other fields are skipped, and if field 1 occurs repeatedly the last one wins. Without it,
    // the value the caller passed in stays and is checked below.
    while (const int field = reader.NextField()) {
        if (field == SubTypeField) {
            std::int32_t number = 0;
            reader.Read(number);
            value = Declared(static_cast<SubType>(number));
        } else {
            reader.Skip();
        }
    }
    Declared(value);  // the field may have been missing
}

}  // namespace dralm::TolvarDataSerializer
