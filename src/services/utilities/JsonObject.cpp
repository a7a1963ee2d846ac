#include "services/utilities/JsonObject.h"

#include <nlohmann/json.hpp>

namespace dralm::JsonObject {

using Json = nlohmann::ordered_json;

std::optional<Members> Read(const std::string& json) {
    const Json object = Json::parse(json, nullptr, false);
    if (!object.is_object()) {
        return std::nullopt;
    }
    Members members;
    for (const auto& [name, value] : object.items()) {
        if (!value.is_null()) {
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
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace dralm::JsonObject
