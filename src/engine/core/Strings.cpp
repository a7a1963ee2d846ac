/*
 * Trims, splits, joins, parses and converts texts byte by byte, without a locale. The number
 * parsers share one template, and ReplaceAll is a Split followed by a Join. Whatever needs whole
 * characters reads them through TakeCharacter, so decoding, measuring and cutting agree on what
 * counts as one character, malformed bytes included.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>

namespace dralm {
namespace {

constexpr char32_t Replacement = 0xFFFD;

template <class Number> std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no leading plus, so one is removed here. "+-5" keeps its plus and is
    // therefore rejected; otherwise it would pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Rejects empty text, numbers out of range and trailing characters as in "12px". The finite
    // check turns away "inf" and "nan", which from_chars reads as floating-point values.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up cannot start a character.
    if (lead < 0xC0 || lead >= 0xF8) {
        return Replacement;
    }
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3 following bytes.
    // For C3 A9 that is 3, and the loop makes it 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || (text[0] & 0xC0) != 0x80) {
            // The offending byte stays in the text and is read as the next character: C3 41 gives
            // U+FFFD and then "A".
            return Replacement;
        }
        code = code << 6 | (text[0] & 0x3F);
        text.remove_prefix(1);
    }
    // The smallest code that needs each length. Longer spellings are malformed, so C0 80 gives
    // U+FFFD and not zero.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < Smallest[following] || code > 0x10FFFF || surrogate ? Replacement : code;
}

int UnitsOf(char32_t code) {
    return code > 0xFFFF ? 2 : 1;
}

// Bytes of multi-byte characters lie outside both letter ranges and pass through unchanged.
std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= fromA && letter < fromA + 26) {
            letter = static_cast<char>(letter - fromA + toA);
        }
    }
    return result;
}

}  // namespace

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(Space);
    if (first == std::string_view::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // An empty separator skips the loop and gives the whole text as one field, so ReplaceAll with
    // an empty `from` changes nothing. "a,,b" split at "," gives "a", "" and "b".
    while (!separator.empty()) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) {
            break;
        }
        fields.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

std::string Join(const std::vector<std::string>& texts, std::string_view separator) {
    std::string result;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        result += i > 0 ? separator : "";
        result += texts[i];
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLowerAscii(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpperAscii(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    return Parse<std::int32_t>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        result += TakeCharacter(text);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr int Lead[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t code : text) {
        // U+20AC has two following bytes: the lead is 0xE0 | 2, then come 0x80 | 0x02 and 0x80 |
        // 0x2C, giving E2 82 AC.
        const int following = code > 0xFFFF ? 3 : code > 0x7FF ? 2 : code > 0x7F ? 1 : 0;
        result += static_cast<char>(Lead[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) {
            result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
        }
    }
    return result;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) {
        units += UnitsOf(TakeCharacter(text));
    }
    return units;
}

std::string Utf16Prefix(std::string_view text, int units) {
    std::string_view rest = text;
    std::size_t length = 0;
    while (!rest.empty() && units > 0) {
        units -= UnitsOf(TakeCharacter(rest));
        // A character that does not fit takes `units` below zero and leaves `length` alone. For
        // "a" and U+1F600 with a limit of 2, the count goes 2, 1, -1 and only "a" is kept.
        if (units >= 0) {
            length = text.size() - rest.size();
        }
    }
    return std::string(text.substr(0, length));
}

}  // namespace dralm
