/*
 * Puts a subclass's event map on the bus and takes it off at destruction.
 */
#include "frame/events/EventMapOwners.h"

#include "frame/events/EventManager.h"

namespace dralm {

DRALM_COMPONENT(MonoBase_Manager);

void MonoBase_Manager::Init() {
    BindEventMap(GetUIEventMap(), Object());
}

void MonoBase_Manager::OnDestroy() {
    DetachEventMap(GetUIEventMap());
}

ClassEventBase::~ClassEventBase() {
    Guarded([this] { DetachEventMap(m_bound); });
}

void ClassEventBase::Bind() {
    // Kept for the destructor, where a virtual call would no longer reach the subclass's map.
    m_bound = GetUIEventMap();
    for (const SysEventData& entry : m_bound) {
        GameSystem::EventMgr()->AddListener(entry.m_key, entry.m_handle);
    }
}

}  // namespace dralm
