// The publisher layer's texts, which it knows by term.
#pragma once

#include <string>

namespace dralm::Terms {

/// In the current language. An unknown term stands for itself.
std::string Translate(const std::string& term);

}  // namespace dralm::Terms
