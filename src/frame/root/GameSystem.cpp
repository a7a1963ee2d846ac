/*
 * Keeps a system's flags in step with its hooks as the root enters and leaves it, and finds the
 * common managers through the root.
 */
#include "frame/root/GameSystem.h"

#include "frame/clock/CommonToolManager.h"
#include "frame/clock/TimeManager.h"
#include "frame/events/EventManager.h"
#include "frame/root/GameRoot.h"

namespace dralm {

void GameSystem::SysInitial() {
    BindEventMap(GetEventMap(), Object());
}

void GameSystem::SysFinalize() {
    DetachEventMap(GetEventMap());
}

bool GameSystem::_SysEnter() {
    SysEntering = true;
    return SysEnter();
}

void GameSystem::_SysLeave() {
    // Cleared before the hook, so the system stops being updated even if SysLeave throws.
    SysEnabled = false;
    m_enableInState = EGameStateType::None;
    SysLeave();
}

void GameSystem::_EnterFinish() {
    SysEntering = false;
    ReadyFinish = false;
    SysEnabled = true;
}

const std::string& GameSystem::Name() {
    if (m_name.empty()) {
        // Gives the derived class's name, worked out at the first call.
        m_name = TypeName(typeid(*this));
    }
    return m_name;
}

Ref<EventManager> GameSystem::EventMgr() {
    return Cached<EventManager>();
}

Ref<CommonToolManager> GameSystem::ToolSys() {
    return Cached<CommonToolManager>();
}

Ref<TimeManager> GameSystem::TimeSys() {
    return Cached<TimeManager>();
}

Routine GameSystem::WaitOneFrame() {
    co_await NextFrame();
}

// Defined here because GameRoot.h includes GameSystem.h, so the header's template cannot call the
// root itself.
Ref<GameSystem> GameSystem::Lookup(const std::type_info& type) {
    return GameRoot::GetGameSystem(type);
}

}  // namespace dralm
