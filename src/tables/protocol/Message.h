// What the records of the client/server protocol share. The game defines them but sends none.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "tables/records/Record.h"

namespace dralm::csproto {

DRALM_ENUM(SubType, NONE = 1, UINT16, INT16, UINT8, INT8);

/// Keeps the fields that its reader did not know, so that they survive being written again.
class Message {
public:
    /// The encoded unknown fields; null when there has been none and none is to be created.
    std::string* GetExtensionObject(bool createIfMissing) {
        if (createIfMissing && !m_unknownFields) {
            m_unknownFields.emplace();
        }
        return m_unknownFields ? &*m_unknownFields : nullptr;
    }
    std::string_view UnknownFields() const {
        return m_unknownFields ? *m_unknownFields : std::string_view();
    }

    /// For messages without fields; DRALM_RECORD_FIELDS hides it in the others.
    template <class Visit> void VisitFields(Visit&& visit) const { visit(); }

private:
    std::optional<std::string> m_unknownFields;
};

/// In a list of fields: a member whose number is not its position. List them by rising number.
template <class Member> struct Numbered {
    int number;
    Member& member;
};
template <class Member> Numbered(int, Member&) -> Numbered<Member>;

/// In a list of fields: a member that is left out while it is 0 or an empty text.
template <class Member> struct Defaulted { Member& member; };
template <class Member> Defaulted(Member&) -> Defaulted<Member>;

}  // namespace dralm::csproto
