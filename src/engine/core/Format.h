// The one formatter for texts that are known only at run time, such as translations.
#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

namespace dralm {

/// One value to be printed. Truth values print as True and False, enumerations by name, floats
/// with 7 significant digits and doubles with 15.
class FormatArg {
public:
    FormatArg(std::string text) : m_text(std::move(text)) {}
    FormatArg(std::string_view text) : m_text(text) {}
    FormatArg(const char* text) : m_text(text) {}
    FormatArg(bool value) : m_text(value ? "True" : "False") {}
    FormatArg(char value) : m_text(1, value) {}
    FormatArg(float value) : m_kind(Kind::Float), m_real(value) {}
    FormatArg(double value) : m_kind(Kind::Double), m_real(value) {}
    FormatArg(const std::exception& exception);
    template <std::integral T>
    FormatArg(T value)
        : m_kind(Kind::Integer), m_text(std::to_string(value)), m_real(static_cast<double>(value)) {
    }
    template <NamedEnum E> FormatArg(E value) : m_text(EnumName(value)) {}

    /// Styles for numbers: "D2" (least digits), "F1" (decimals), "X2" and "x2" (hexadecimal),
    /// and pictures such as "00" or "0.##". Texts ignore the style.
    std::string Print(std::string_view style = "") const;

private:
    enum class Kind : std::uint8_t { Text, Integer, Float, Double };

    Kind m_kind = Kind::Text;
    std::string m_text;
    double m_real = 0;
};

/// Fills {0}, {1:D2} and so on; {{ and }} are braces. Throws for a malformed format.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args> std::string Format(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(format, {list.begin(), list.size()});
}

inline std::string ToText(const FormatArg& value, std::string_view style = "") {
    return value.Print(style);
}

}  // namespace dralm
