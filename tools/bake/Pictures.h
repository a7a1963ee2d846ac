#pragma once

#include <string>

#include "bake/Bake.h"

namespace dralm::bake {

/// Adds a ready picture to an atlas, from a step of the stage Write. `path` is "<Atlas>/<Sprite>";
/// the pixels are RGBA with straight alpha, top row first, two to a canvas unit.
void AddPicture(const std::string& path, int width, int height, std::string rgba);

}  // namespace dralm::bake
