// Enumerations that know their names, for content files and log lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dralm {

class EnumNames {
public:
    struct Entry {
        std::string name;
        std::int32_t value = 0;
    };

    /// Takes the enumerators as written: "A, B = 5, C". Values must be decimal literals.
    explicit EnumNames(std::string_view declaration);

    /// The value's name, or its number when it has none.
    std::string NameOf(std::int32_t value) const;
    std::optional<std::int32_t> ValueOf(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    NamesOf(value);
};

template <NamedEnum E> std::string EnumName(E value) {
    return NamesOf(value).NameOf(static_cast<std::int32_t>(value));
}

template <NamedEnum E> std::optional<E> ParseEnum(std::string_view name) {
    const auto value = NamesOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace dralm

#define DRALM_DETAIL_ENUM(linkage, Name, text, ...)                                                \
    enum class Name : std::int32_t { __VA_ARGS__ };                                                \
    [[maybe_unused]] linkage const ::dralm::EnumNames& NamesOf(Name) {                             \
        static const ::dralm::EnumNames names(text);                                               \
        return names;                                                                              \
    }                                                                                              \
    static_assert(true)

/// Declares `enum class Name : int32_t { ... }` at namespace scope, with its names.
#define DRALM_ENUM(Name, ...) DRALM_DETAIL_ENUM(inline, Name, #__VA_ARGS__, __VA_ARGS__)

/// The same inside a class.
#define DRALM_MEMBER_ENUM(Name, ...) DRALM_DETAIL_ENUM(friend, Name, #__VA_ARGS__, __VA_ARGS__)
