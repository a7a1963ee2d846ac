// Three ways for a class to have exactly one instance.
#pragma once

#include <memory>
#include <mutex>

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"

namespace dralm {

/// The object that outlives every scene switch, and below which the managers live.
inline constexpr std::string_view AppObjectName = "_AppObject";

/// A plain object, made at its first use on whichever thread that is.
template <class T> class Singleton {
public:
    static T& Instance() {
        static std::mutex mutex;
        static PerRun<T> instance;
        const std::lock_guard lock(mutex);
        return *instance;
    }
};

/// What the two kinds of component singleton share: the first one created stays.
template <class T> class ComponentSingleton : public Component {
public:
    /// Found in the scenes, or else made on a new object that survives scene loads.
    static Ref<T> Instance() {
        if (!Existing()) {
            const Ref<SceneObject> object =
                SceneObject::Create(TypeName(typeid(T)), Scenes::FindObject(AppObjectName));
            if (!object->Parent()) {
                object->KeepAcrossLoads();
            }
            instance = object->template AddComponent<T>();
        }
        return instance;
    }

    /// The instance if there is one; never makes one. For destruction hooks and optional users.
    static Ref<T> Existing() {
        if (!instance) {
            instance = Scenes::FindComponent<T>();
        }
        return instance;
    }

protected:
    /// False for a second component, whose object is then destroyed.
    bool BecomeInstance() {
        if (instance && instance != this) {
            SetEnabled(false);  // it must not run in the frame that it has left
            Destroy(&Object());
            return false;
        }
        instance = static_cast<T*>(this);
        return true;
    }

    static inline Ref<T> instance;
};

/// A component with hooks for the beginning and the end of its time as the instance.
template <class T> class MonoSingleton : public ComponentSingleton<T> {
protected:
    virtual void OnAwaked() {}
    virtual void OnDestroyed() {}

    void OnCreate() override {
        if (this->BecomeInstance()) {
            OnAwaked();
        }
    }

    void OnDestroy() override {
        if (this->instance == this) {
            this->instance = nullptr;
            OnDestroyed();
        }
    }
};

/// A manager that usually lives below the app object for the whole run.
template <class T> class GlimtSingleton : public ComponentSingleton<T> {
protected:
    void OnCreate() override { this->BecomeInstance(); }
};

}  // namespace dralm
