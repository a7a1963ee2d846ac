// How the publisher's pop-ups come and go.
#pragma once

#include "engine/scene/SceneObject.h"

namespace dralm::PublisherPopups {

/// A copy of the template of that name in "Brenvik/", as a root of the active scene.
inline Ref<SceneObject> Open(const std::string& name) {
    return Instantiate(LoadTemplate("Brenvik/" + name));
}

/// Gone for the player and for `popup` at once, though the object lasts until the frame's end.
inline void Close(Ref<SceneObject>& popup) {
    if (const Ref<SceneObject> closing = std::exchange(popup, {})) {
        closing->SetActive(false);
        Destroy(closing);
    }
}

}  // namespace dralm::PublisherPopups
