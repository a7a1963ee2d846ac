#pragma once

#include "engine/scene/SceneObject.h"

namespace dralm {

/// Destroys the object after that much game time. Hiding the object calls that off.
void DestroyAfter(Ref<SceneObject> object, float seconds);

}  // namespace dralm
