// How much a JSON text from outside the game may hold. The game never writes one that comes near,
// so a text beyond either limit was made to hurt a reader and is refused as a damaged one.
#pragma once

#include <cstddef>

namespace dralm::JsonLimits {

/// Objects and arrays inside one another.
inline constexpr int DeepestNesting = 64;
/// Bytes of the whole text.
inline constexpr std::size_t MostBytes = 1 << 20;

}  // namespace dralm::JsonLimits
