// Whether a traditional Chinese text says what its simplified source says, in its characters.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dralm::bake {

/// Words that the traditional texts say as Taiwan says them, not character for character.
struct Wording {
    const char* simplified;
    const char* traditional;
};
std::span<const Wording> RegionalWordings();

/// Why `traditional` is not `simplified` in traditional characters, word for word or in a
/// regional wording; nothing when it is.
std::optional<std::string> TraditionalFault(std::string_view simplified,
                                            std::string_view traditional);

}  // namespace dralm::bake
