// The one codec for content tables and protocol messages. It follows each record's list of fields,
// so the record's type picks the reader and the writer. Failures throw a WireError.
#pragma once

#include <concepts>

#include "tables/codec/Wire.h"
#include "tables/protocol/Message.h"
#include "tables/records/Table.h"

namespace dralm::TolvarDataSerializer {

/// Records are final, so none can reach the codec as a part of something larger.
template <class T>
concept Record = std::is_final_v<T> && requires(T record) {
    record.VisitFields([](auto&&...) {});
};

/// Appends the record's fields by rising number, then a message's unknown fields.
template <Record T> void Write(const T& record, WireWriter& writer);
/// Merges the reader's message into the record. What was read before a failure stays.
template <Record T> void Read(T& record, WireReader& reader);

template <class Row> void Write(const Table<Row>& table, WireWriter& writer);
/// Fails for an id that the table has already.
template <class Row> void Read(Table<Row>& table, WireReader& reader);

/// As a value of its own, in field 1. Both directions refuse an undeclared value.
void Write(csproto::SubType value, WireWriter& writer);
void Read(csproto::SubType& value, WireReader& reader);

template <class T> std::string Serialize(const T& value) {
    WireWriter writer;
    Write(value, writer);
    return writer.Bytes();
}

/// Takes all the bytes as one message, merged into `value`.
template <class T> T Deserialize(std::string_view bytes, T value = {}) {
    WireReader reader(bytes);
    Read(value, reader);
    return value;
}

namespace detail {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// One entry of a table, which is a message of its own on the wire.
template <class MaybeRow> struct TableEntry final {
    int id = 0;
    MaybeRow row;

    DRALM_RECORD_FIELDS(id, row);
};

inline constexpr int TableEntryField = 1;

/// Calls `visit` with the number and the member of each field.
template <class T, class Visit> void ForEachField(T& record, const Visit& visit) {
    record.VisitFields([&](auto&&... fields) {
        int position = 0;
        [[maybe_unused]] const auto visitOne = [&](auto& field) {
            if constexpr (requires { field.number; }) {
                visit(field.number, field.member);
            } else {
                visit(++position, field);
            }
        };
        (visitOne(fields), ...);
    });
}

void WriteField(int field, Number auto value, WireWriter& writer) {
    writer.Write(field, value);
}

inline void WriteField(int field, const RecordText& text, WireWriter& writer) {
    if (text.IsPresent()) {
        writer.Write(field, text);
    }
}

void WriteField(int field, const Record auto& record, WireWriter& writer) {
    writer.Write(field, Serialize(record));
}

template <class T> void WriteField(int field, const std::optional<T>& value, WireWriter& writer) {
    if (value) {
        WriteField(field, *value, writer);
    }
}

template <class T> void WriteField(int field, const std::vector<T>& list, WireWriter& writer) {
    for (const T& element : list) {
        WriteField(field, element, writer);
    }
}

template <class T> void WriteField(int field, csproto::Defaulted<T> value, WireWriter& writer) {
    if (value.member != T()) {
        WriteField(field, value.member, writer);
    }
}

void ReadField(Number auto& value, WireReader& reader) {
    reader.Read(value);
}

inline void ReadField(RecordText& text, WireReader& reader) {
    text = std::string(reader.ReadBytes());
}

void ReadField(Record auto& record, WireReader& reader) {
    WireReader nested(reader.ReadBytes());
    Read(record, nested);
}

template <class T> void ReadField(std::optional<T>& value, WireReader& reader) {
    ReadField(value ? *value : value.emplace(), reader);
}

template <class T> void ReadField(std::vector<T>& list, WireReader& reader) {
    const auto append = [&](WireReader& from) {
        T element{};
        ReadField(element, from);
        list.push_back(std::move(element));
    };
    if (Number<T> && reader.Type() == WireType::Bytes) {
        WireReader run = reader.ReadPacked(std::integral<T> ? WireType::Varint : WireType::Fixed32);
        while (!run.AtEnd()) {
            append(run);
        }
    } else {
        append(reader);
    }
}

template <class T> void ReadField(csproto::Defaulted<T> value, WireReader& reader) {
    ReadField(value.member, reader);
}

}  // namespace detail

template <Record T> void Write(const T& record, WireWriter& writer) {
    detail::ForEachField(
        record, [&](int field, const auto& member) { detail::WriteField(field, member, writer); });
    if constexpr (std::derived_from<T, csproto::Message>) {
        writer.Append(record.UnknownFields());
    }
}

template <Record T> void Read(T& record, WireReader& reader) {
    while (const int arrived = reader.NextField()) {
        bool known = false;
        detail::ForEachField(record, [&](int field, auto& member) {
            if (field == arrived) {
                detail::ReadField(member, reader);
                known = true;
            }
        });
        if (known) {
            continue;
        }
        if constexpr (std::derived_from<T, csproto::Message>) {
            const std::string unknown = reader.TakeField();
            *record.GetExtensionObject(true) += unknown;
        } else {
            reader.Skip();
        }
    }
}

template <class Row> void Write(const Table<Row>& table, WireWriter& writer) {
    for (const auto& [id, row] : table.Para) {
        const detail::TableEntry<const std::optional<Row>&> entry{id, row};
        detail::WriteField(detail::TableEntryField, entry, writer);
    }
}

template <class Row> void Read(Table<Row>& table, WireReader& reader) {
    while (const int field = reader.NextField()) {
        if (field != detail::TableEntryField) {
            reader.Skip();
            continue;
        }
        detail::TableEntry<std::optional<Row>> entry;
        detail::ReadField(entry, reader);
        if (!table.Para.Add(entry.id, std::move(entry.row))) {
            throw WireError("the id " + std::to_string(entry.id) + " occurs twice");
        }
    }
}

}  // namespace dralm::TolvarDataSerializer
