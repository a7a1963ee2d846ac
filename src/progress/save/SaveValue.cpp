/*
 * Converts the plain field types of a record to and from the tagged SaveValue; a read throws on
 * the wrong kind.
 */
#include "progress/save/SaveValue.h"

namespace dralm {

SaveValue ToSaveValue(bool value) {
    return {value};
}

SaveValue ToSaveValue(int value) {
    return {value};
}

SaveValue ToSaveValue(double value) {
    return {value};
}

// An empty optional becomes null, which a record read skips.
SaveValue ToSaveValue(const std::optional<std::string>& text) {
    return text ? SaveValue{*text} : SaveValue{};
}

void FromSaveValue(const SaveValue& saved, bool& value) {
    value = saved.As<bool>();
}

void FromSaveValue(const SaveValue& saved, int& value) {
    value = saved.As<int>();
}

// An int is taken too, so a stored 3 gives 3.0.
void FromSaveValue(const SaveValue& saved, double& value) {
    const int* whole = std::get_if<int>(&saved.content);
    value = whole ? *whole : saved.As<double>();
}

void FromSaveValue(const SaveValue& saved, std::optional<std::string>& text) {
    text = saved.As<std::string>();
}

}  // namespace dralm
