// The loader through which the game gets assets by path: from the engine's resources, or, once its
// switch is on, from one of five bundles. The game leaves the switch off.
#pragma once

#include "engine/assets/Resources.h"

namespace dralm::ResLoader {

/// Null when there is no such asset.
template <class T> std::shared_ptr<T> Load(const std::string& path) {
    return Resources::Load<T>(path);
}

}  // namespace dralm::ResLoader
