#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "frame/events/GameEvent.h"
#include "frame/root/EGameStateType.h"

namespace dralm {

class AchievementSys;
class BagSys;
class CommonToolManager;
class EventManager;
class InitialGameSys;
class MainHomeSys;
class ReStartGameSys;
class SettingSys;
class ShopSys;
class SignSys;
class TimeManager;

/// A part of the game that the root creates once, enters and leaves with the states that hold it,
/// and updates each frame in between. Its listeners hear their events in every state.
class GameSystem : public Component {
public:
    virtual EventMap GetEventMap() { return {}; }
    virtual void SysInitial();
    virtual void SysFinalize();
    virtual Routine SysReadyCo() { return {}; }
    /// True asks for SysEnterCo to be run and waited for.
    virtual bool SysEnter() { return false; }
    virtual Routine SysEnterCo() { return {}; }
    virtual void SysLeave() {}
    virtual void SysLastLeave() {}
    virtual void SysUpdate() {}
    virtual void OnStateChangeFinish() {}

    bool _SysEnter();
    void _SysLeave();
    void _EnterFinish();

    const std::string& Name();
    EGameStateType EnableInState() const { return m_enableInState; }
    void SetEnableInState(EGameStateType state) { m_enableInState = state; }

    bool SysNeedReady = false;
    bool ReadyFinish = false;
    bool SysEnabled = false;
    bool SysEntering = false;

    // Each is empty while there is no root.
    static Ref<EventManager> EventMgr();
    static Ref<CommonToolManager> ToolSys();
    static Ref<TimeManager> TimeSys();

    // These are defined in app/, beside the list of systems, and are for app/ alone.
    static Ref<InitialGameSys> InitSys();
    static Ref<dralm::SettingSys> SettingSys();
    static Ref<dralm::MainHomeSys> MainHomeSys();
    static Ref<dralm::ReStartGameSys> ReStartGameSys();
    static Ref<dralm::BagSys> BagSys();
    static Ref<dralm::ShopSys> ShopSys();
    static Ref<dralm::SignSys> SignSys();
    static Ref<dralm::AchievementSys> AchievementSys();

protected:
    /// The readiness routine of most systems.
    static Routine WaitOneFrame();

private:
    static Ref<GameSystem> Lookup(const std::type_info& type);

    template <class T> static Ref<T> Cached() {
        static Ref<T> system;
        if (!system) {
            system = Lookup(typeid(T)).As<T>();
        }
        return system;
    }

    std::string m_name;
    EGameStateType m_enableInState = EGameStateType::None;
};

}  // namespace dralm
