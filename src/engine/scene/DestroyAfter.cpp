/*
 * Runs the delay as a routine on the object's own transform, so the wait lasts no longer than that
 * component lets it.
 */
#include "engine/scene/DestroyAfter.h"

#include "engine/scene/Transform.h"

namespace dralm {

namespace {

Routine WaitAndDestroy(Ref<SceneObject> object, float seconds) {
    co_await WaitSeconds(seconds);
    Destroy(object);
}

}  // namespace

void DestroyAfter(Ref<SceneObject> object, float seconds) {
    object->GetTransform().StartRoutine(WaitAndDestroy(object, seconds));
}

}  // namespace dralm
