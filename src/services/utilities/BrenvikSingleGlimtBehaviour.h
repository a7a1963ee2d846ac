#pragma once

#include "engine/scene/Scenes.h"

namespace dralm {

/// A component on a new object of its own that survives scene loads.
template <class T> Ref<T> CreateLasting(std::string objectName) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(objectName));
    object->KeepAcrossLoads();
    return object->AddComponent<T>();
}

/// Fills an empty `instance`. One that was placed in a scene is used, with a complaint.
template <class T>
void FindOrCreateLasting(Ref<T>& instance, const char* objectName, LogKind kind,
                         const char* complaint) {
    if (instance) {
        return;
    }
    instance = Scenes::FindComponent<T>();
    if (instance) {
        Log::Write(kind, complaint);
    } else {
        instance = CreateLasting<T>(objectName);
    }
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
