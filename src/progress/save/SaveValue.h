// The tree between save records and their text, and the one reader and writer of all records.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dralm {

struct SaveMember;

struct SaveValue {
    using List = std::vector<SaveValue>;
    using Members = std::vector<SaveMember>;

    bool IsNull() const { return std::holds_alternative<std::monostate>(content); }

    /// Throws when the value is of another kind.
    template <class T> const T& As() const {
        if (const T* value = std::get_if<T>(&content)) {
            return *value;
        }
        throw std::runtime_error("a saved value is of the wrong kind");
    }

    std::variant<std::monostate, bool, int, double, std::string, List, Members> content;
};

/// A named member of a saved object. Not a std::pair: with one, clang asks whether a SaveValue can
/// be made while SaveValue is still being declared.
struct SaveMember {
    SaveMember(std::string key, SaveValue value)
        : first(std::move(key)), second(std::move(value)) {}

    std::string first;
    SaveValue second;
};

/// A record names its fields, in the order of the file:
///
///     template <class Fields> void Describe(Fields& fields) { fields("m_id", m_id); }
template <class T>
concept SaveRecord = requires(T record, SaveValue fields) {
    record.Describe(fields);
};

// ToSaveValue and FromSaveValue for everything that a record may hold. A value of the wrong kind
// throws; a member that is missing or null leaves its field as it is.

SaveValue ToSaveValue(bool value);
SaveValue ToSaveValue(int value);
SaveValue ToSaveValue(double value);
SaveValue ToSaveValue(const std::optional<std::string>& text);
template <class T> SaveValue ToSaveValue(const std::vector<T>& list);

void FromSaveValue(const SaveValue& saved, bool& value);
void FromSaveValue(const SaveValue& saved, int& value);
void FromSaveValue(const SaveValue& saved, double& value);
void FromSaveValue(const SaveValue& saved, std::optional<std::string>& text);
template <class T> void FromSaveValue(const SaveValue& saved, std::vector<T>& list);

template <SaveRecord Record> SaveValue ToSaveValue(Record record) {
    SaveValue::Members members;
    auto write = [&](const char* key, const auto& field) {
        members.emplace_back(key, ToSaveValue(field));
    };
    record.Describe(write);
    return {std::move(members)};
}

template <SaveRecord Record> void FromSaveValue(const SaveValue& saved, Record& record) {
    for (const auto& member : saved.As<SaveValue::Members>()) {
        auto read = [&](const char* key, auto& field) {
            if (member.first == key && !member.second.IsNull()) {
                FromSaveValue(member.second, field);
            }
        };
        record.Describe(read);
    }
}

template <class T> SaveValue ToSaveValue(const std::vector<T>& list) {
    SaveValue::List elements;
    for (const T& element : list) {
        elements.push_back(ToSaveValue(element));
    }
    return {std::move(elements)};
}

template <class T> void FromSaveValue(const SaveValue& saved, std::vector<T>& list) {
    list.clear();
    for (const SaveValue& element : saved.As<SaveValue::List>()) {
        FromSaveValue(element, list.emplace_back());
    }
}

}  // namespace dralm
