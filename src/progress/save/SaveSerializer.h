#pragma once

#include <string>
#include <string_view>

#include "progress/save/SaveValue.h"

namespace dralm {

/// Turns a saved value into text and back. Both directions throw on failure.
class ISaveSerializer {
public:
    virtual ~ISaveSerializer() = default;

    virtual std::string Serialize(const SaveValue& value) const = 0;
    virtual SaveValue Deserialize(std::string_view text) const = 0;
};

/// Compact JSON in pure ASCII. It is not quite the standard's, which is why no library reads it:
/// NUL and bell are written \0 and \a, and control characters without an escape stand as they are.
class JsonSaveSerializer final : public ISaveSerializer {
public:
    std::string Serialize(const SaveValue& value) const override;
    SaveValue Deserialize(std::string_view text) const override;
};

}  // namespace dralm
