// Large counts as short texts: 1.23K, 45.6M, 7aa.
#pragma once

#include <string>
#include <string_view>

namespace dralm {

namespace DoubleTool {

/// Three significant digits, and a suffix for each factor of a thousand.
std::string ToStringUnit(double num);
/// The magnitude, rounded to that many significant digits.
double Round(double d, int digits);
/// The suffix text of a number that is not negative.
std::string Minify(double num);
/// "." is the decimal point and "," groups digits, whatever the locale. Throws for anything else.
double StringToDouble(std::string_view str);

}  // namespace DoubleTool

/// The utility library's names for the same.
namespace DoubleHelper {

using DoubleTool::Minify;
using DoubleTool::Round;

inline std::string ToString(double num) {
    return DoubleTool::ToStringUnit(num);
}
inline double ToDouble(std::string_view str) {
    return DoubleTool::StringToDouble(str);
}

}  // namespace DoubleHelper
}  // namespace dralm
