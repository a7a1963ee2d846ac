/*
 * Moves components through their life: Settle compares the state asked for with the current one
 * and calls the hooks between them, while first runs, routines and destruction go to the World.
 */
#include "engine/scene/Component.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/scene/World.h"

namespace dralm {

bool detail::RegisterComponent(const std::type_info& type,
                               std::unique_ptr<Component> (*factory)()) {
    return ClassRegistry<Component>::Add(type, factory);
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // Before creation only the flag is kept.
    if (m_created) {
        Settle();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_object->IsActiveInHierarchy() || m_destroyed) {
        Log::Warning("A routine cannot start on the hidden object " + m_object->Name());
        return {};
    }
    return World::Current().Routines().Start(*this, std::move(routine));
}

void Component::Settle() {
    if (!m_created && !m_destroyed && m_object->IsActiveInHierarchy()) {
        m_created = true;
        Guarded([this] { OnCreate(); });
    }
    // Worked out after OnCreate, so a component that disables itself there is not activated.
    const bool shouldRun = m_enabled && !m_destroyed && m_object->IsActiveInHierarchy();
    if (shouldRun == m_running) {
        return;
    }
    // Set before the hooks, so that a SetEnabled call inside one settles against the new state.
    m_running = shouldRun;
    if (!m_running) {
        Guarded([this] { OnDeactivate(); });
        return;
    }
    if (!m_hasRun) {
        World::Current().QueueFirstRun(*this);
    }
    Guarded([this] { OnActivate(); });
}

void DestroyComponent(Ref<Component> component) {
    World::Current().QueueDestruction(component);
}

}  // namespace dralm
