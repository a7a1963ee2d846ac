#pragma once

#include <string>

#include "bake/Bake.h"
#include "engine/render/Mesh.h"

namespace dralm::bake {

/// Draws the whole model, in blue and with an ink outline, as the picture "Icons/<name>".
void AddPortrait(const Bake& bake, const std::string& name, const Mesh& mesh);

}  // namespace dralm::bake
