/*
 * Keeps the values as one flat JSON object in memory, which Values reads from the file on first
 * use. Getters and setters work on that object alone, and setters mark it as changed. Save writes
 * the whole object back, and only when that mark is set.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/platform/App.h"

namespace dralm::Preferences {
namespace {

using nlohmann::json;

struct Store {
    json values;
    bool changed = false;
    bool failureTold = false;  // since the last write that succeeded
};

PerRun<Store> g_store;

std::string FilePath() {
    return App::DataFolder() + "/preferences.json";
}

json& Values() {
    if (g_store->values.is_object()) {
        // Once the values are an object the file is not read again in this run.
        return g_store->values;
    }
    // Nothing nested is ever stored, and a file that nests deeply or is huge was not written here.
    const std::string text = Files::Read(FilePath()).value_or("{}");
    bool deep = false;
    // The outer object is at depth 0 and its members at depth 1; whatever lies deeper is dropped
    // during parsing. In {"a":1,"b":{"c":2}} the 2 is never stored, yet every opening bracket is
    // still checked against the limit.
    const auto flatOnly = [&](int depth, json::parse_event_t event, json&) {
        const bool opens =
            event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        deep |= opens && depth >= JsonLimits::DeepestNesting;
        return depth <= 1;
    };
    // Malformed text gives a discarded value instead of an exception, and oversized text gives
    // null. Neither is an object, so both count as damaged below.
    json read = text.size() <= JsonLimits::MostBytes ? json::parse(text, flatOnly, false) : json();
    if (deep) {
        read = json();
    }
    g_store->values = read.is_object() ? read : json::object();
    if (!read.is_object()) {
        // Kept aside, since the next save would write the empty ones over it.
        Log::Error("The preferences in " + FilePath() + " are damaged and start empty");
        Guarded([] { Files::MoveAside(FilePath()); });
    }
    return g_store->values;
}

json Get(const std::string& key) {
    // A missing key gives null, which fails each getter's type test and so leads to the fallback.
    return Values().value(key, json());
}

void Set(const std::string& key, json value) {
    json& stored = Values()[key];
    // JSON numbers compare by value, so 1 equals 1.0. Without the second test, storing 1.0 over 1
    // would go unsaved, and GetFloat would give its fallback in the next run.
    g_store->changed |= stored != value || stored.is_number_float() != value.is_number_float();
    stored = std::move(value);
}

}  // namespace

bool Has(const std::string& key) {
    return Values().contains(key);
}

int GetInt(const std::string& key, int fallback) {
    const json value = Get(key);
    return value.is_number_integer() ? TruncateToInt(value.get<double>()) : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const json value = Get(key);
    // A double beyond float's range, such as 1e300, gives the fallback, as converting it would be
    // undefined.
    const bool fits = value.is_number_float() &&
                      std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    return fits ? value.get<float>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const json value = Get(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Delete(const std::string& key) {
    g_store->changed |= Values().erase(key) > 0;
}

void DeleteAll() {
    // Values loads first, so what remains is an empty object. A store still null would read the
    // old entries back from the file.
    Values().clear();
    g_store->changed = true;
}

bool Save() {
    if (!g_store->changed) {
        return true;
    }
    try {
        // Invalid UTF-8 is written as replacement characters instead of throwing. The mark is
        // cleared only after the write, so a failed save is tried again by the next one.
        Files::Replace(FilePath(), Values().dump(2, ' ', false, json::error_handler_t::replace));
        g_store->changed = false;
        g_store->failureTold = false;
    } catch (const std::exception& exception) {
        // They are written at every pause and at the end: a folder that stays unwritable would
        // repeat the same line all through the run.
        if (!std::exchange(g_store->failureTold, true)) {
            Log::Exception(exception);
        }
    }
    return !g_store->changed;
}

}  // namespace dralm::Preferences
