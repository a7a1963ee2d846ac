/*
 * Turns the gold texts of the upgrade tables into numbers.
 */
#include "tables/records/UpgradeTables.h"

#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace dralm {

std::optional<double> ParseGold(std::string_view text) {
    // Leaves signs, exponents and words such as "inf" out before parsing. A text like "1.2.3"
    // passes here and is left to ParseDouble.
    if (text.find_first_not_of("0123456789.") != std::string_view::npos) {
        return std::nullopt;
    }
    return ParseDouble(text);
}

double GoldPrice(std::string_view text) {
    if (const std::optional<double> price = ParseGold(text)) {
        return *price;
    }
    Log::Error(Format("The gold price \"{0}\" is not a plain decimal number", text));
    return std::numeric_limits<double>::infinity();
}

}  // namespace dralm
