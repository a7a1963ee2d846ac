/*
 * Parses an enumerator list into name and value pairs, kept in the order written, and searches
 * them linearly both ways.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

namespace dralm {

EnumNames::EnumNames(std::string_view declaration) {
    std::int32_t next = 0;
    for (const std::string& enumerator : Split(declaration, ",")) {
        const std::vector<std::string> sides = Split(enumerator, "=");
        // Skips the empty piece that a trailing comma leaves.
        if (Trim(sides[0]).empty()) {
            continue;
        }
        if (sides.size() > 1) {
            next = ParseInt(Trim(sides[1])).value();
        }
        // Counts on from the last value: "A, B = 5, C" gives 0, 5 and 6.
        m_entries.push_back({std::string(Trim(sides[0])), next++});
    }
}

std::string EnumNames::NameOf(std::int32_t value) const {
    // Where two names share a value, the one declared first wins.
    for (const Entry& entry : m_entries) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return std::to_string(value);
}

std::optional<std::int32_t> EnumNames::ValueOf(std::string_view name) const {
    for (const Entry& entry : m_entries) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

}  // namespace dralm
