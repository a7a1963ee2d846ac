// Small operations on UTF-8 texts. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dralm {

std::string_view Trim(std::string_view text);
/// Keeps empty fields, so the result is never empty.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& texts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

// The whole text must be the number, but for white space around it and a leading plus.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The length in UTF-16 units, in which the game counts its limits.
int Utf16Length(std::string_view text);
/// The longest beginning of at most that many UTF-16 units that splits no character.
std::string Utf16Prefix(std::string_view text, int units);

}  // namespace dralm
