#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace dralm {

class Operations;
class Transform;

/// A behaviour attached to a scene object. A class that content may name registers itself in its
/// source file with DRALM_COMPONENT.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Declares the fields that content sets and that a copy inherits.
    virtual void Describe(Fields&) {}
    /// Declares the operations that buttons, animation events and the host may call by name.
    virtual void Expose(Operations&) {}
    /// Run by the bake on loaded fields, without any hook; throws the reason for a content error.
    virtual void Validate() {}

    /// Not to be used in a constructor or destructor.
    SceneObject& Object() const { return *m_object; }
    Transform& GetTransform() const { return m_object->GetTransform(); }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is shown: between OnActivate and OnDeactivate.
    bool IsRunning() const { return m_running; }

    template <class T> Ref<T> GetComponent() const { return m_object->GetComponent<T>(); }
    template <class T> Ref<T> GetComponentInChildren(bool includeHidden = false) const {
        return m_object->GetComponentInChildren<T>(includeHidden);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeHidden = false) const {
        return m_object->GetComponentsInChildren<T>(includeHidden);
    }
    template <class T> Ref<T> GetComponentInParents() const {
        return m_object->GetComponentInParents<T>();
    }

    /// Runs the routine at once up to its first wait. It ends when the object is hidden or this
    /// component destroyed, and does not start on a hidden object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_routineEpoch; }
    /// A routine lives while this is what it was at the routine's start.
    int RoutineEpoch() const { return m_routineEpoch; }

private:
    friend class SceneBuilder;
    friend class SceneObject;
    friend class World;

    // The hooks, in the order of a component's life. They are private because an override must not
    // call these: the three that recur report "not overridden" and are then never called again.
    // A class that is meant to be derived from declares its own overrides protected.

    /// Once, when the object is first shown; also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before the first frame hook, after the creation hooks of everything loaded with it.
    virtual void OnFirstRun() {}
    virtual void OnPhysicsStep() { m_usesPhysicsStep = false; }
    virtual void OnFrame() { m_usesFrame = false; }
    virtual void OnLateFrame() { m_usesLateFrame = false; }
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnDeactivate() {}
    /// Only if OnCreate ran. Everything that goes in the same frame still exists.
    virtual void OnDestroy() {}

    /// Calls the hooks that lead to the state that the object and the enabled flag ask for.
    void Settle();

    SceneObject* m_object = nullptr;
    std::unique_ptr<Component> (*m_factory)() = nullptr;
    int m_routineEpoch = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_hasRun = false;
    bool m_destroyed = false;
    bool m_usesPhysicsStep = true;
    bool m_usesFrame = true;
    bool m_usesLateFrame = true;
};

/// Removes one component at the end of the frame.
void DestroyComponent(Ref<Component> component);

namespace detail {
bool RegisterComponent(const std::type_info& type, std::unique_ptr<Component> (*factory)());
}

}  // namespace dralm

#define DRALM_COMPONENT(Class)                                                                     \
    [[maybe_unused]] static const bool g_registered##Class =                                       \
        ::dralm::detail::RegisterComponent(typeid(Class), &::dralm::detail::MakeComponent<Class>)
