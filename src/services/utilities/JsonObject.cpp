/*
 * Turns JSON text into a flat map of strings and a list of host values back into JSON text. Read
 * applies its limits on size and nesting first, so an oversized or too deep text throws, while a
 * malformed one merely gives nothing. The two are not exact inverses: Write emits an empty value
 * as null, and Read leaves nulls out.
 */
#include "services/utilities/JsonObject.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/JsonLimits.h"

namespace dralm::JsonObject {

using Json = nlohmann::ordered_json;

std::optional<Members> Read(const std::string& json) {
    if (json.size() > JsonLimits::MostBytes) {
        throw Refused(Format("a JSON text of {0} bytes is too long to be read", json.size()));
    }
    bool deep = false;
    const auto shallowOnly = [&](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The outermost bracket arrives with depth 0, so with a limit of 64 the 65th nested
        // opening sets the flag. It then stays set for the rest of the parse.
        deep |= opens && depth >= JsonLimits::DeepestNesting;
        return !deep;
    };
    const Json object = Json::parse(json, shallowOnly, false);
    // Must come before the object test: a text dropped for its depth would otherwise pass for one
    // that is no object.
    if (deep) {
        throw Refused(Format("a JSON text that nests more than {0} levels deep cannot be read",
                             JsonLimits::DeepestNesting));
    }
    if (!object.is_object()) {
        return std::nullopt;
    }
    Members members;
    for (const auto& [name, value] : object.items()) {
        if (!value.is_null()) {
            // {"a":"x","b":[1,2],"c":null} gives a = x and b = [1,2], with no entry for c.
            members[name] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    return members;
}

std::string Write(const Values& values) {
    const auto toJson = []<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return Json();
        } else {
            return Json(value);
        }
    };
    Json object = Json::object();
    for (const auto& [name, value] : values) {
        object[name] = std::visit(toJson, value);
    }
    // Bytes that are not UTF-8 become the replacement character; the default handler would throw
    // here.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace dralm::JsonObject
