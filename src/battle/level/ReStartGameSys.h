#pragma once

#include "frame/root/GameSystem.h"

namespace dralm {

class ObjLevel;

/// The system of the ReStartGame state, which shows the scene "ReStart". A lost level is restarted
/// without it, by GameSys.
class ReStartGameSys : public GameSystem {
public:
    EventMap GetEventMap() override;
    Routine SysReadyCo() override { return WaitOneFrame(); }
    bool SysEnter() override;

private:
    bool OnRestartLevel(const EventPtr&) { return false; }
    Routine ForgetLevel();

    ObjLevel* m_restartLevel = nullptr;
};

}  // namespace dralm
