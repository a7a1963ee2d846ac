/*
 * Fills numbered placeholders in a text that is known only at run time. FormatList finds each item
 * and hands what follows its colon to FormatArg::Print, which chooses the output by the argument's
 * kind and the style. Bad placeholders and unknown number styles both end in Malformed, which
 * throws.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace dralm {
namespace {

[[noreturn]] void Malformed(std::string_view format) {
    throw std::invalid_argument("malformed format \"" + std::string(format) + "\"");
}

// Zeros go between the sign and the digits, and decimals do not count: "-5.25" with 3 digits
// becomes "-005.25".
std::string PadWholeDigits(std::string number, int digits) {
    const int sign = number.starts_with('-') ? 1 : 0;
    const int whole = static_cast<int>(std::min(number.find('.'), number.size())) - sign;
    return number.insert(sign, std::max(digits - whole, 0), '0');
}

std::string Fixed(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Rounding can leave a minus before nothing but zeros: -0.04 with one decimal would print as
    // "-0.0".
    const bool negativeZero = text.starts_with('-') && text.find_first_not_of("-0.") == text.npos;
    return negativeZero ? text.substr(1) : text;
}

std::string ByPicture(double value, std::string_view picture) {
    const std::size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
    std::string text = Fixed(value, static_cast<int>(fraction.size()));
    // Drops at most one trailing zero for each '#'. With "0.0#", 2 goes from "2.00" to "2.0"; with
    // "0.##" it reaches "2.", and the bare point is dropped below.
    for (auto optional = std::ranges::count(fraction, '#'); optional > 0 && text.back() == '0';
         --optional) {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return PadWholeDigits(text,
                          static_cast<int>(std::ranges::count(picture.substr(0, point), '0')));
}

}  // namespace

FormatArg::FormatArg(const std::exception& exception) : m_text(Log::Describe(exception)) {}

std::string FormatArg::Print(std::string_view style) const {
    if (m_kind == Kind::Text || (m_kind == Kind::Integer && style.empty())) {
        return m_text;
    }
    if (!std::isfinite(m_real)) {
        return std::isnan(m_real) ? "NaN" : m_real > 0 ? "Infinity" : "-Infinity";
    }
    if (style.empty()) {
        // The comparison also catches negative zero, which would otherwise print as "-0".
        return m_real == 0 ? "0" : fmt::format("{:.{}G}", m_real, m_kind == Kind::Float ? 7 : 15);
    }
    if (style.find_first_not_of("0#.") == style.npos) {
        return ByPicture(m_real, style);
    }
    const char letter = ToUpperAscii(style)[0];
    // A letter alone has a default: "F" means two decimals, while "D" and "X" add no zeros.
    const auto digits = style.size() > 1 ? ParseInt(style.substr(1)) : letter == 'F' ? 2 : 0;
    if (!digits || *digits < 0 || *digits > 99) {
        Malformed(style);
    }
    if (letter == 'F') {
        return Fixed(m_real, *digits);
    }
    if (letter == 'D' && m_kind == Kind::Integer) {
        return PadWholeDigits(m_text, *digits);
    }
    if (letter == 'X' && m_kind == Kind::Integer) {
        // Works from the text because m_real holds whole numbers exactly only up to 2^53. Negative
        // values keep a minus: -255 in "X4" gives "-00FF".
        const std::string hex = fmt::format("{:x}", ParseLong(m_text).value());
        return PadWholeDigits(style[0] == 'X' ? ToUpperAscii(hex) : hex, *digits);
    }
    Malformed(style);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char letter = format[i];
        if (letter != '{' && letter != '}') {
            result += letter;
            continue;
        }
        // A doubled brace is handled before anything else, so "{{0}}" comes out as "{0}" and a '}'
        // that gets past this is a stray one.
        if (i + 1 < format.size() && format[i + 1] == letter) {
            result += format[i++];
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (letter == '}' || close == format.npos) {
            Malformed(format);
        }
        const std::string_view item = format.substr(i + 1, close - i - 1);
        const std::size_t colon = item.find(':');
        const auto index = ParseInt(item.substr(0, colon));
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= args.size()) {
            Malformed(format);
        }
        result += args[*index].Print(colon == item.npos ? "" : item.substr(colon + 1));
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return result;
}

}  // namespace dralm
