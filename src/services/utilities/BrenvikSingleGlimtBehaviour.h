#pragma once

#include "engine/scene/Scenes.h"

namespace dralm {

/// A component on a new object of its own that survives scene loads.
template <class T> Ref<T> CreateLasting(std::string objectName) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(objectName));
    object->KeepAcrossLoads();
    return object->AddComponent<T>();
}

/// A component of the publisher layer that is found in the scenes, or else made, at its first use.
template <class T> class BrenvikSingleGlimtBehaviour : public Component {
public:
    static Ref<T> Instance() { return GetInstance(); }

    static Ref<T> GetInstance() {
        if (!instance) {
            instance = Scenes::FindComponent<T>();
        }
        if (!instance) {
            instance = CreateLasting<T>(TypeName(typeid(T)));
        }
        return instance;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace dralm
