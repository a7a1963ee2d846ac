#pragma once

#include <memory>
#include <type_traits>

namespace dralm {

/// An object of a C library, with the function that frees it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

}  // namespace dralm
