#include "frame/utilities/NumberTexts.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace dralm::DoubleTool {
namespace {

constexpr int _digits = 3;  // a suffix step

std::vector<std::string> InitSuffixes() {
    std::vector<std::string> suffixes{"K", "M", "B", "T"};
    for (const char first : {'a', 'b', 'c'}) {
        for (const char second : std::string_view("abcdefghijklmnopqrstuvwxyz")) {
            suffixes.push_back({first, second});
        }
    }
    return suffixes;
}

}  // namespace

std::string ToStringUnit(double num) {
    if (num == 0 || !std::isfinite(num)) {
        return ToText(num);
    }
    return (num < 0 ? "-" : "") + Minify(Round(num, _digits));
}

double Round(double d, int digits) {
    d = std::abs(d);
    const double magnitude = std::pow(10.0, std::floor(std::log10(d)) + 1);
    if (!std::isnormal(magnitude)) {
        return d;
    }
    const double shift = std::pow(10.0, digits);
    return magnitude * (std::nearbyint(d / magnitude * shift) / shift);
}

std::string Minify(double num) {
    static const std::vector<std::string> _suffixes = InitSuffixes();
    for (int step = static_cast<int>(_suffixes.size()); step > 0; --step) {
        const double scaled = num / std::pow(10.0, step * _digits);
        // Rounding may leave a power of a thousand one bit short of itself.
        if (scaled >= 1 - 1e-15) {
            return ToText(scaled, "0.##") + _suffixes[step - 1];
        }
    }
    return ToText(num);
}

double StringToDouble(std::string_view str) {
    const std::size_t point = std::min(str.find('.'), str.size());
    const auto value =
        ParseDouble(ReplaceAll(str.substr(0, point), ",", "").append(str.substr(point)));
    if (!value) {
        throw std::invalid_argument(Format("\"{0}\" is not a number", str));
    }
    return *value;
}

}  // namespace dralm::DoubleTool
