#pragma once

#include "frame/root/GameSystem.h"

namespace dralm {

namespace csproto {
struct CSGamePlayer;
}

/// Enters last of the root's systems, when the bus and the clock are ready: it loads the save,
/// builds what stands on it and asks for the home state.
class InitialGameSys final : public GameSystem {
public:
    void SysInitial() override;
    Routine SysReadyCo() override { return WaitOneFrame(); }
    bool SysEnter() override;

    void LoadAccount(const csproto::CSGamePlayer& account);
};

}  // namespace dralm
