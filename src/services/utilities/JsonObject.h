// The flat JSON objects that travel between the game and its host.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/platform/Host.h"

namespace dralm::JsonObject {

/// A text is given without its quotes and any other value as written; null members are left out.
using Members = std::map<std::string, std::string>;
using Values = OrderedMap<std::string, HostValue>;

/// What no honest sender writes: a text longer than a mebibyte, or one that nests more deeply than
/// 64 levels. Reading one changes nothing but throws this.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nothing when the text is no JSON object; throws Refused.
std::optional<Members> Read(const std::string& json);
std::string Write(const Values& values);

}  // namespace dralm::JsonObject
