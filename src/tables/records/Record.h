// What table rows and protocol messages are made of.
#pragma once

#include <string>
#include <string_view>

namespace dralm {

/// A text that may be absent. It reads as an empty string then; only the wire tells the two apart.
class RecordText : public std::string {
public:
    RecordText() = default;
    RecordText(std::string text) : std::string(std::move(text)), m_given(true) {}
    RecordText(const char* text) : std::string(text), m_given(true) {}

    bool IsPresent() const { return m_given || !empty(); }

private:
    bool m_given = false;
};

}  // namespace dralm

/// Lists a record's members for the codec and the bake. The k-th has the field number k.
#define DRALM_RECORD_FIELDS(...)                                                                   \
    template <class Visit> void VisitFields(Visit&& visit) {                                       \
        visit(__VA_ARGS__);                                                                        \
    }                                                                                              \
    template <class Visit> void VisitFields(Visit&& visit) const {                                 \
        visit(__VA_ARGS__);                                                                        \
    }                                                                                              \
    static constexpr std::string_view FieldNames = #__VA_ARGS__
